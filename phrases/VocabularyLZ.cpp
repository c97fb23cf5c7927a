/*
 * Defines the VocabularyLZ lookup table: one result box, nothing switched.
 */
#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "VocabularyLZ.inc"
};

} // namespace

const PhraseTable VocabularyLZ{rules};
