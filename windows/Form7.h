#pragma once

#include "../app/FormWindow.h"

class QLabel;
class QPushButton;

// Examples of word composition, companion of part 3 of the grammar course.
// The captions are fixed texts from resources/; runs of spaces inside them
// fill out a line so that each numbered example begins a line of its own.
class Form7 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form7(FormRegistry &owner);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *Command1;
};
