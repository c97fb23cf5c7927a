/*
 * Defines the adverbs lookup table: one result box, nothing switched.
 */
#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "Adverbs.inc"
};

} // namespace

const PhraseTable Adverbs{rules};
