#include "Form5.h"

#include "../app/Controls.h"
#include "../app/FormRegistry.h"
#include "../app/TextBox.h"
#include "../app/Twips.h"

namespace {

constexpr QStringView text =
#include "AlphabetText.inc"
    ;

} // namespace

const QStringView Form5::alphabetText = text;

Form5::Form5(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Alfabeto"), 4485, 2505)
{
    QWidget *area = client();

    Label1 = Controls::label(QStringLiteral("ALFABETO"), "Label1", area, Qt::AlignHCenter | Qt::AlignTop);
    Text1 = new TextBox(tr("Alfabeto"), TextBox::Lines::Centred, TextBox::Access::ReadOnly,
                        TextBox::ScrollBar::Vertical, area);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setText(alphabetText);
    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Label1, 1800, 120, 855, 255);
    Twips::place(Text1, 120, 480, 4215, 1455);
    Twips::place(Command1, 1560, 2040, 1335, 375);

    setTabOrder({Label1, Text1, Command1});

    connect(Command1, &QPushButton::clicked, this, [&registry] { registry.hide<Form5>(); });
}
