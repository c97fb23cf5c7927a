#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "Suffixes.inc"
};

} // namespace

// Four boxes, the last three switched.
const PhraseTable Suffixes{rules, 4, 3};
