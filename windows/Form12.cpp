#include "Form12.h"

#include "../app/Controls.h"
#include "../app/Focus.h"
#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../app/Twips.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

ResultLine *makeBox(const QString &purpose, const char *name, QWidget *parent)
{
    auto *box = new ResultLine(purpose, false, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

Form12::Form12(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Prefixos e Sufixos"), 7620, 1935)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Option1 = new QRadioButton(tr("Prefixos"), area);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setAccessibleName(tr("Prefixos"));
    Option2 = new QRadioButton(tr("Sufixos"), area);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setAccessibleName(tr("Sufixos"));

    Text1 = makeBox(tr("Exemplo 1"), "Text1", area);
    Text2 = makeBox(tr("Exemplo 2"), "Text2", area);
    Text3 = makeBox(tr("Exemplo 3"), "Text3", area);
    Text4 = makeBox(tr("Exemplo 4"), "Text4", area);
    Combo1 = new PickList(Prefixes, {Text1, Text2, Text3, Text4}, tr("Prefixos"), area);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new PickList(Suffixes, {Text1, Text2, Text3, Text4}, tr("Sufixos"), area);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->hide();

    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Option1, 120, 120, 855, 255);
    Twips::place(Option2, 1080, 120, 975, 255);
    Twips::place(Combo1, 120, 600, 1815, 315);
    Twips::place(Combo2, 120, 600, 1815, 315);
    Twips::place(Text1, 2160, 240, 5295, 375);
    Twips::place(Text2, 2160, 600, 5295, 375);
    Twips::place(Text3, 2160, 960, 5295, 375);
    Twips::place(Text4, 2160, 1320, 5295, 375);
    Twips::place(Command1, 360, 1320, 1335, 255);

    setTabOrder({Combo1, Text1, Text2, Text3, Combo2, Option1, Option2, Command1, Text4});

    onSelected(Option1, this, &Form12::option1Click);
    onSelected(Option2, this, &Form12::option2Click);
    connect(Command1, &QPushButton::clicked, this, [this] { this->registry.hide<Form12>(); });
}

void Form12::option1Click()
{
    Combo1->show();
    Combo2->hide();
}

void Form12::option2Click()
{
    Combo2->show();
    Combo1->hide();
}
