#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
#include "Prefixes.inc"
};

} // namespace

// Four boxes, the last three switched.
const PhraseTable Prefixes{rules, 4, 3};
