#include "Form8.h"

#include "../app/Controls.h"
#include "../app/FormRegistry.h"
#include "../app/TextBox.h"
#include "../app/Twips.h"

#include <QPushButton>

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

Form8::Form8(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Exemplo"), 2745, 2220)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Text1 = new TextBox(tr("Em Português"), TextBox::Lines::Centred, TextBox::Access::ReadOnly,
                        TextBox::ScrollBar::None, area);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setText(portuguese);
    Text2 = new TextBox(tr("Em Tupi"), TextBox::Lines::Centred, TextBox::Access::Editable,
                        TextBox::ScrollBar::None, area);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setText(tupi);

    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Text1, 120, 120, 1215, 1695);
    Twips::place(Text2, 1440, 120, 1215, 1695);
    Twips::place(Command1, 120, 1920, 2535, 255);

    setTabOrder({Text1, Text2, Command1});

    connect(Command1, &QPushButton::clicked, this, [this] { this->registry.hide<Form8>(); });
}
