/*
 * Defines the prepositions lookup table: one result box, nothing switched.
 */
#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "Prepositions.inc"
};

} // namespace

const PhraseTable Prepositions{rules};
