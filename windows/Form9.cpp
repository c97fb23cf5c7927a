/*
 * Builds the particles lookup window with a dialog frame. It has three sections stacked 960 twips
 * apart, for prepositions, conjunctions and adverbs. Each section has a heading, Tupi and
 * Português column labels, a pick list on the left and a result line on the right. Each result
 * line is handed to its own list and starts with a sample meaning. The window opens without
 * activation, and showEvent keeps it off the task bar.
 */
#include "Form9.h"

#include "../app/Controls.h"
#include "../app/WindowManager.h"

#include <QShowEvent>

Form9::Form9(FormRegistry &owner)
    : FormWindow(owner, QStringLiteral("Preposições, Conjunções e Advérbios"), 5490, 2895, Frame::Dialog)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Label1 = Controls::label(tr("Preposições"), "Label1", area, Qt::AlignHCenter | Qt::AlignTop);
    Label2 = Controls::label(tr("Conjunções"), "Label2", area, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = Controls::label(tr("Advérbios"), "Label3", area, Qt::AlignHCenter | Qt::AlignTop);
    Command1 = Controls::button(tr("&OK"), "Command1", area);
    Label4 = Controls::label(tr("Tupi"), "Label4", area, Qt::AlignHCenter | Qt::AlignTop);
    Label5 = Controls::label(tr("Português"), "Label5", area, Qt::AlignHCenter | Qt::AlignTop);
    Label6 = Controls::label(tr("Tupi"), "Label6", area, Qt::AlignHCenter | Qt::AlignTop);
    Label7 = Controls::label(tr("Português"), "Label7", area);
    Label8 = Controls::label(tr("Tupi"), "Label8", area);
    Label9 = Controls::label(tr("Português"), "Label9", area);

    // The boxes are Text2, Text5 and Text6 by design: there is no Text1,
    // Text3 or Text4. Only the prepositions' box is read-only; the other two
    // can be edited, as intended.
    Text2 = Controls::resultLine(tr("Preposição em português"), true, "Text2", area);
    Text5 = Controls::resultLine(tr("Conjunção em português"), false, "Text5", area);
    Text6 = Controls::resultLine(tr("Advérbio em português"), false, "Text6", area);
    // These starting texts are set before the pick lists are made and tied to the boxes.
    Text2->setText(u"Por, pelo, pela");
    Text5->setText(u"Se, como, porque, quando");
    Text6->setText(u"Bem");

    // Each list gets a group holding only its own box, so a pick in one section is not passed
    // another section's box.
    Combo1 = Controls::pickList(Prepositions, {Text2}, tr("Preposições"), "Combo1", area);
    Combo2 = Controls::pickList(Conjunctions, {Text5}, tr("Conjunções"), "Combo2", area);
    Combo3 = Controls::pickList(Adverbs, {Text6}, tr("Advérbios"), "Combo3", area);

    // The labels take the size of their captions.
    Twips::placeSizedToText(Label1, 645, 120);
    // Each section repeats the first one's rows 960 twips lower: headings at 120, 1080 and 2040,
    // column labels at 360, 1320 and 2280, and boxes and lists at 600, 1560 and 2520.
    Twips::placeSizedToText(Label2, 600, 1080);
    Twips::placeSizedToText(Label3, 600, 2040);
    // OK sits at the top right: 4560 + 855 = 5415 twips, the same right edge as the result boxes
    // (2520 + 2895).
    Twips::place(Command1, 4560, 120, 855, 375);
    Twips::placeSizedToText(Label4, 240, 360);
    Twips::placeSizedToText(Label5, 2520, 360);
    Twips::placeSizedToText(Label6, 240, 1320);
    Twips::placeSizedToText(Label7, 2520, 1320);
    Twips::placeSizedToText(Label8, 240, 2280);
    Twips::placeSizedToText(Label9, 2520, 2280);
    Twips::place(Text2, 2520, 600, 2895, 285);
    Twips::place(Text5, 2520, 1560, 2895, 285);
    Twips::place(Text6, 2520, 2520, 2895, 285);
    Twips::place(Combo1, 120, 600, 1935, 315);
    Twips::place(Combo2, 120, 1560, 1935, 315);
    Twips::place(Combo3, 120, 2520, 1935, 315);

    // Tab visits every label first, with OK after the three headings, then the three boxes, and
    // the three lists last.
    setTabOrder({Label1, Label2, Label3, Command1, Label4, Label5, Label6, Label7, Label8, Label9, Text2,
                 Text5, Text6, Combo1, Combo2, Combo3});

    hideOnClick(Command1);
}

void Form9::showEvent(QShowEvent *event)
{
    // The show event comes before the window is mapped.
    if (!event->spontaneous())
        keepOffTaskbar(*this);
    // The base handler still runs after the task-bar step, so FormWindow's own show handling is
    // kept.
    FormWindow::showEvent(event);
}
