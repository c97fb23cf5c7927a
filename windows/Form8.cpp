#include "Form8.h"

#include "../app/Controls.h"

namespace {

constexpr QStringView portuguese = u"Em Português\r\n"
                                   u"\r\n"
                                   u"Eu mato\r\n"
                                   u"Tu matas\r\n"
                                   u"Ele mata\r\n"
                                   u"Nós matamos\r\n"
                                   u"Vós matais\r\n"
                                   u"Eles matam\r\n";

// Pronoun, three spaces, then the verb with its person particle.
constexpr QStringView tupi = u"Em Tupi\r\n"
                             u"\r\n"
                             u"Xe   a-jucá\r\n"
                             u"Nde   re-jucá\r\n"
                             u"I   o-jucá\r\n"
                             u"Ore   ore-jucá\r\n"
                             u"Pe   pe-jucá\r\n"
                             u"I   o-jucá\r\n";

} // namespace

Form8::Form8(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Exemplo"), 2745, 2220)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Text1 = Controls::textBox(tr("Em Português"), TextBox::Lines::Centred, TextBox::Access::ReadOnly,
                              TextBox::ScrollBar::None, "Text1", area);
    Text1->setText(portuguese);
    Text2 = Controls::textBox(tr("Em Tupi"), TextBox::Lines::Centred, TextBox::Access::Editable,
                              TextBox::ScrollBar::None, "Text2", area);
    Text2->setText(tupi);

    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Text1, 120, 120, 1215, 1695);
    Twips::place(Text2, 1440, 120, 1215, 1695);
    Twips::place(Command1, 120, 1920, 2535, 255);

    setTabOrder({Text1, Text2, Command1});

    hideOnClick(Command1);
}
