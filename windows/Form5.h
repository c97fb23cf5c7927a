#pragma once

#include "../app/FormWindow.h"

#include <QStringView>

class QLabel;
class QPushButton;
class TextBox;

// The alphabet page: how Tupi is written and pronounced with the Portuguese
// alphabet, in seven points.
class Form5 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form5(FormRegistry &owner);

    // The page's text: hard line breaks (CR LF) after every line.
    static const QStringView alphabetText;

    QLabel *Label1;
    TextBox *Text1;
    QPushButton *Command1;
};
