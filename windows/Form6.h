#pragma once

#include "../app/FormWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TextBox;

// The grammar course in eight parts. An option button picks a part, or the
// two navigation buttons step through them; each part shows its heading and
// body text, and shows its companion window (if it has one) while hiding the
// others.
class Form6 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form6(FormRegistry &owner);

    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QRadioButton *Option4;
    QRadioButton *Option5;
    QRadioButton *Option6;
    QRadioButton *Option7;
    QRadioButton *Option8;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QLabel *Label1;
    TextBox *Text1;

private:
    // The Click of OptionN: applies part N.
    template<int part>
    void optionClick()
    {
        applyPart(part);
    }

    void applyPart(int part);
    void command1Click();
    void command2Click();

    // Option1 … Option8, by part number less one.
    QRadioButton *option(int part) const;
};
