/*
 * Builds the conjugation window: two centred text boxes side by side, without scroll bars, filled
 * from ConjugationColumns[0] and [1]. The first box is read-only and the second editable. Below
 * them is an OK button wired through hideOnClick. The window opens without activation.
 */
#include "Form8.h"

#include "../app/Controls.h"
#include "../phrases/Course.h"

Form8::Form8(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Exemplo"), 2745, 2220)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Text1 = Controls::textBox(tr("Em Português"), TextBox::Lines::Centred, TextBox::Access::ReadOnly,
                              TextBox::ScrollBar::None, "Text1", area);
    Text1->setText(ConjugationColumns[0]);
    Text2 = Controls::textBox(tr("Em Tupi"), TextBox::Lines::Centred, TextBox::Access::Editable,
                              TextBox::ScrollBar::None, "Text2", area);
    Text2->setText(ConjugationColumns[1]);

    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Text1, 120, 120, 1215, 1695);
    Twips::place(Text2, 1440, 120, 1215, 1695);
    // The button spans both columns: 120 + 2535 = 2655 twips, the right edge of Text2 (1440 +
    // 1215).
    Twips::place(Command1, 120, 1920, 2535, 255);

    setTabOrder({Text1, Text2, Command1});

    hideOnClick(Command1);
}
