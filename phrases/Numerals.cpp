/*
 * Defines the numerals lookup table: one result box, nothing switched.
 */
#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "Numerals.inc"
};

} // namespace

const PhraseTable Numerals{rules};
