#pragma once

// Screen readers read a window when it opens by its role: a frame, or a
// dialog for a window with a dialog frame, named by its title. The toolkit
// gives a plain top-level widget the role of a client area ("filler"), which
// a screen reader does not read as a window; so each of the program's
// windows is the toolkit's own widget interface with the role of its frame.
// A horizontal line only divides a window: a screen reader hears it as a
// separator, not as a frame with nothing in it.
void installWindowAccessible();
