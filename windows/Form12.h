#pragma once

#include "../app/FormWindow.h"

class PickList;
class QPushButton;
class QRadioButton;
class ResultLine;

// Lookups of prefixes and suffixes, companion of part 8 of the grammar
// course. Two option buttons switch between the two lists, which stand at the
// same place; a choice shows as many of the four boxes as its examples need.
// There is no Form10 or Form11: the window numbering skips from 9 to 12.
class Form12 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form12(FormRegistry &owner);

    QRadioButton *Option1;
    QRadioButton *Option2;
    PickList *Combo1;
    PickList *Combo2;
    ResultLine *Text1;
    ResultLine *Text2;
    ResultLine *Text3;
    ResultLine *Text4;
    QPushButton *Command1;

private:
    void option1Click();
    void option2Click();
};
