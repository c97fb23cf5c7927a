#include "Form9.h"

#include "../app/Controls.h"
#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../app/WindowManager.h"
#include "../app/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A one-line caption whose box is sized to its text.
QLabel *makeLabel(const QString &caption, Qt::Alignment alignment, const char *name, QWidget *parent)
{
    return Controls::label(caption, name, parent, alignment | Qt::AlignTop);
}

void placeSizedToCaption(QLabel *label, int left, int top, int width, int height)
{
    Twips::place(label, left, top, width, height);
    label->adjustSize();
}

ResultLine *makeBox(const QString &purpose, bool readOnly, const char *name, QWidget *parent)
{
    auto *box = new ResultLine(purpose, readOnly, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

Form9::Form9(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Preposições, Conjunções e Advérbios"), 5490, 2895, Frame::Dialog)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Label1 = makeLabel(tr("Preposições"), Qt::AlignHCenter, "Label1", area);
    Label2 = makeLabel(tr("Conjunções"), Qt::AlignHCenter, "Label2", area);
    Label3 = makeLabel(tr("Advérbios"), Qt::AlignHCenter, "Label3", area);
    Command1 = Controls::button(tr("&OK"), "Command1", area);
    Label4 = makeLabel(tr("Tupi"), Qt::AlignHCenter, "Label4", area);
    Label5 = makeLabel(tr("Português"), Qt::AlignHCenter, "Label5", area);
    Label6 = makeLabel(tr("Tupi"), Qt::AlignHCenter, "Label6", area);
    Label7 = makeLabel(tr("Português"), Qt::AlignLeft, "Label7", area);
    Label8 = makeLabel(tr("Tupi"), Qt::AlignLeft, "Label8", area);
    Label9 = makeLabel(tr("Português"), Qt::AlignLeft, "Label9", area);

    Text2 = makeBox(tr("Preposição em português"), true, "Text2", area);
    Text5 = makeBox(tr("Conjunção em português"), false, "Text5", area);
    Text6 = makeBox(tr("Advérbio em português"), false, "Text6", area);
    Text2->setText(u"Por, pelo, pela");
    Text5->setText(u"Se, como, porque, quando");
    Text6->setText(u"Bem");

    Combo1 = new PickList(Prepositions, {Text2}, tr("Preposições"), area);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new PickList(Conjunctions, {Text5}, tr("Conjunções"), area);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3 = new PickList(Adverbs, {Text6}, tr("Advérbios"), area);
    Combo3->setObjectName(QStringLiteral("Combo3"));

    placeSizedToCaption(Label1, 645, 120, 885, 195);
    placeSizedToCaption(Label2, 600, 1080, 855, 195);
    placeSizedToCaption(Label3, 600, 2040, 735, 195);
    Twips::place(Command1, 4560, 120, 855, 375);
    placeSizedToCaption(Label4, 240, 360, 345, 195);
    placeSizedToCaption(Label5, 2520, 360, 735, 195);
    placeSizedToCaption(Label6, 240, 1320, 345, 195);
    placeSizedToCaption(Label7, 2520, 1320, 720, 195);
    placeSizedToCaption(Label8, 240, 2280, 315, 195);
    placeSizedToCaption(Label9, 2520, 2280, 720, 195);
    Twips::place(Text2, 2520, 600, 2895, 285);
    Twips::place(Text5, 2520, 1560, 2895, 285);
    Twips::place(Text6, 2520, 2520, 2895, 285);
    Twips::place(Combo1, 120, 600, 1935, 315);
    Twips::place(Combo2, 120, 1560, 1935, 315);
    Twips::place(Combo3, 120, 2520, 1935, 315);

    setTabOrder({Label1, Label2, Label3, Command1, Label4, Label5, Label6, Label7, Label8, Label9, Text2, Text5,
                 Text6, Combo1, Combo2, Combo3});

    connect(Command1, &QPushButton::clicked, this, [this] { this->registry.hide<Form9>(); });
}

void Form9::showEvent(QShowEvent *event)
{
    // The show event comes before the window is mapped.
    if (!event->spontaneous())
        keepOffTaskbar(*this);
    FormWindow::showEvent(event);
}
