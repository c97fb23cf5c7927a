#pragma once

#include "../app/FormWindow.h"

class QFrame;
class QLabel;
class QPushButton;

// The about window: the icon, the program's name and version, its author and
// its date.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form2(FormRegistry &owner);

    QLabel *Picture1;
    QLabel *Label1;
    QFrame *Line1;
    QLabel *Label2;
    QFrame *Line2;
    QLabel *Label4;
    QPushButton *Command1;
};
