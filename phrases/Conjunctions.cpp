/*
 * Defines the conjunctions lookup table: one result box, nothing switched.
 */
#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "Conjunctions.inc"
};

} // namespace

const PhraseTable Conjunctions{rules};
