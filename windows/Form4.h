#pragma once

#include "../app/FormWindow.h"

#include <QStringList>

class QLabel;
class QPushButton;

// The other-programs window: what else the maker offers.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form4(FormRegistry &owner);

    // The other programs, top to bottom as the window lists them.
    static const QStringList otherPrograms;

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QPushButton *Command1;
};
