#pragma once

class QWidget;

// The home-page notice: the toolkit's message box with the program's home
// page address as plain text and an OK button, modal to the whole program.
// The address can be selected and copied, but nothing opens it.
void showHomePageNotice(QWidget *parent);

extern const char homePageAddress[];
