#pragma once

// Screen readers hear a pick list by what it holds ("Vocabulário A-K"), with
// its current text as its value. The toolkit's own interface for editable
// lists on this platform gives the current text as the name instead, and
// expects a label beside the list to name it; our lists have none. So a pick
// list's interface is the toolkit's own combo-box interface, whole (its
// entries as a list, the current one selected, its edit field, its actions),
// with only the name said differently.
void installPickListAccessible();
