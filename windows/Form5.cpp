/*
 * Builds the alphabet window: a centred heading, a read-only text box with a vertical scroll bar
 * holding the page text, and an OK button wired through hideOnClick. The text is compiled in from
 * an included literal, and the controls are placed in twips inside the client area.
 */
#include "Form5.h"

#include "../app/Controls.h"
#include "../app/Twips.h"

namespace {

// The literal is part of the program itself, so the view refers to static storage and nothing is
// read at run time.
constexpr QStringView text =
#include "AlphabetText.inc"
    ;

} // namespace

const QStringView Form5::alphabetText = text;

Form5::Form5(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Alfabeto"), 4485, 2505)
{
    QWidget *area = client();

    Label1 = Controls::label(QStringLiteral("ALFABETO"), "Label1", area, Qt::AlignHCenter | Qt::AlignTop);
    Text1 = Controls::textBox(tr("Alfabeto"), TextBox::Lines::Centred, TextBox::Access::ReadOnly,
                              TextBox::ScrollBar::Vertical, "Text1", area);
    Text1->setText(alphabetText);
    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Label1, 1800, 120, 855, 255);
    Twips::place(Text1, 120, 480, 4215, 1455);
    Twips::place(Command1, 1560, 2040, 1335, 375);

    setTabOrder({Label1, Text1, Command1});

    hideOnClick(Command1);
}
