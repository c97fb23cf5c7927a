/*
 * Builds the prefix and suffix lookup. Two option buttons swap two lists that share one place, and
 * both lists fill the same four example boxes. OK hides the window without discarding it, so the
 * choice survives for the next time the window is shown.
 */
#include "Form12.h"

#include "../app/Controls.h"
#include "../app/Focus.h"

Form12::Form12(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Prefixos e Sufixos"), 7620, 1935)
{
    // Showing the window does not activate it, so keyboard focus stays in the window that was
    // active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Option1 = Controls::option(tr("Prefixos"), "Option1", area);
    Option2 = Controls::option(tr("Sufixos"), "Option2", area);

    Text1 = Controls::resultLine(tr("Exemplo 1"), false, "Text1", area);
    Text2 = Controls::resultLine(tr("Exemplo 2"), false, "Text2", area);
    Text3 = Controls::resultLine(tr("Exemplo 3"), false, "Text3", area);
    Text4 = Controls::resultLine(tr("Exemplo 4"), false, "Text4", area);
    Combo1 = Controls::pickList(Prefixes, {Text1, Text2, Text3, Text4}, tr("Prefixos"), "Combo1", area);
    Combo2 = Controls::pickList(Suffixes, {Text1, Text2, Text3, Text4}, tr("Sufixos"), "Combo2", area);
    Combo2->hide();

    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Option1, 120, 120, 855, 255);
    Twips::place(Option2, 1080, 120, 975, 255);
    // The two lists share one rectangle, so only the one that showOnly leaves visible is seen.
    Twips::place(Combo1, 120, 600, 1815, 315);
    Twips::place(Combo2, 120, 600, 1815, 315);
    Twips::place(Text1, 2160, 240, 5295, 375);
    Twips::place(Text2, 2160, 600, 5295, 375);
    Twips::place(Text3, 2160, 960, 5295, 375);
    Twips::place(Text4, 2160, 1320, 5295, 375);
    Twips::place(Command1, 360, 1320, 1335, 255);

    // The lists and boxes come before the option buttons, and Text4 comes
    // last, after the OK button: the order is the window's own.
    setTabOrder({Combo1, Text1, Text2, Text3, Combo2, Option1, Option2, Command1, Text4});

    onSelected(Option1, this, &Form12::option1Click);
    onSelected(Option2, this, &Form12::option2Click);
    // Hiding keeps this instance and its state; only the close box discards the window.
    hideOnClick(Command1);
}

void Form12::option1Click()
{
    PickList::showOnly(Combo1, {Combo1, Combo2});
}

void Form12::option2Click()
{
    PickList::showOnly(Combo2, {Combo1, Combo2});
}
