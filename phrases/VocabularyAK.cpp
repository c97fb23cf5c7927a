/*
 * Defines the VocabularyAK lookup table: one result box, nothing switched.
 */
#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "VocabularyAK.inc"
};

} // namespace

const PhraseTable VocabularyAK{rules};
