#pragma once

class QApplication;

// Settings every run of the program shares, and the tests with it: the
// toolkit's Portuguese texts, the style, the dialog font, and the focus rule
// of option buttons.
void configureApplication(QApplication &app);
