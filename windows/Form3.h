#pragma once

#include "../app/FormWindow.h"

class QLabel;
class QPushButton;

// The suggestions window: where to send suggestions and questions.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form3(FormRegistry &owner);

    // The address that Label2 shows; it is only shown, never opened.
    static const QString suggestionsAddress;

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Command1;
};
