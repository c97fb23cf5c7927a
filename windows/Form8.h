#pragma once

#include "../app/FormWindow.h"

class QPushButton;
class TextBox;

// One verb conjugated in the present, in Portuguese and in Tupi side by side,
// companion of part 5 of the grammar course. The Tupi column can be edited;
// the edit lasts as long as the window.
class Form8 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form8(FormRegistry &owner);

    TextBox *Text1;
    TextBox *Text2;
    QPushButton *Command1;
};
