#pragma once

#include "../app/FormWindow.h"

class PickList;
class QLabel;
class QPushButton;
class ResultLine;

// Lookups of prepositions, conjunctions and adverbs, companion of part 7 of
// the grammar course: each list has a box of its own for the Portuguese
// meaning. A dialog frame, without icon and without a task-bar button.
class Form9 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form9(FormRegistry &owner);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *Command1;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    ResultLine *Text2;
    ResultLine *Text5;
    ResultLine *Text6;
    PickList *Combo1;
    PickList *Combo2;
    PickList *Combo3;

protected:
    void showEvent(QShowEvent *event) override;
};
