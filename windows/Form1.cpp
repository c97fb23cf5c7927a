/*
 * Builds the main window: a menu whose entries open the other windows through the registry, and
 * three option buttons that each bring up one of three pick lists. All three lists stand at one
 * place and write into the same result box. Closing this window, or choosing Fechar, ends the
 * whole program through the registry, not just this window.
 */
#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "HomePageNotice.h"

#include "../app/Announce.h"
#include "../app/Controls.h"
#include "../app/Focus.h"
#include "../app/FormRegistry.h"
#include "../app/MenuShortcuts.h"
#include "Version.h"

#include <QCloseEvent>

// The size is in the same units as the Twips placements below, so Line1's width of 9600 spans the
// whole window.
Form1::Form1(FormRegistry &owner)
    : FormWindow(owner, QStringLiteral(ZELVORIM_NAME "  " ZELVORIM_VERSION), 9600, 1080)
{
    menuBar = Controls::menuBar("menuBar");
    arquivo = Controls::menu(menuBar, tr("Ar&quivo"), "arquivo");
    fechar = Controls::menuItem(arquivo, tr("&Fechar"), "fechar", QKeySequence(Qt::CTRL | Qt::Key_F));
    alfabeto = Controls::menuItem(menuBar, tr("Al&fabeto"), "alfabeto");
    gramatica = Controls::menuItem(menuBar, tr("&Gramática"), "gramatica");
    ajuda = Controls::menu(menuBar, tr("Aj&uda"), "ajuda");
    hpage = Controls::menuItem(ajuda, tr("&Home Page"), "hpage", QKeySequence(Qt::CTRL | Qt::Key_H));
    sobre = Controls::menuItem(ajuda, tr("&Sobre"), "sobre", QKeySequence(Qt::CTRL | Qt::Key_S));
    sugestoes = Controls::menuItem(ajuda, tr("S&ugestões"), "sugestoes", QKeySequence(Qt::CTRL | Qt::Key_U));
    outros = Controls::menuItem(ajuda, tr("&Outros Programas"), "outros", QKeySequence(Qt::CTRL | Qt::Key_O));
    installMenuBar(menuBar);

    QWidget *area = client();
    Line1 = Controls::line("Line1", 0, 0, 9600, QFrame::Sunken, area);

    Option1 = Controls::option(tr("Vocabulário A-&K"), "Option1", area);
    Option2 = Controls::option(tr("Vocabulário &L-Z"), "Option2", area);
    Option3 = Controls::option(tr("&Numerais"), "Option3", area);
    Text1 = Controls::resultLine(tr("Significado"), true, "Text1", area);
    // The start-up text is lower-case "xavante" by design; the table's own
    // text for the first headword, which the first option writes, is
    // capitalised "Lua (Xavante)".
    Text1->setText(u"Lua (xavante)");
    // All three lists write the meaning of their choice into the one box, Text1, so the box always
    // shows what the last list used wrote.
    Combo1 = Controls::pickList(VocabularyAK, {Text1}, tr("Vocabulário A-K"), "Combo1", area);
    Combo2 = Controls::pickList(VocabularyLZ, {Text1}, tr("Vocabulário L-Z"), "Combo2", area);
    Combo3 = Controls::pickList(Numerals, {Text1}, tr("Numerais"), "Combo3", area);
    // Only Combo1 shows at start, which matches the first option and the start-up text; the hidden
    // lists drop out of the tab order until shown.
    Combo2->hide();
    Combo3->hide();

    Twips::place(Option1, 360, 120, 1455, 255);
    Twips::place(Option2, 2280, 120, 1455, 255);
    Twips::place(Option3, 4200, 120, 975, 255);
    // The three lists share one rectangle, so showOnly swaps one for another without moving
    // anything else.
    Twips::place(Combo1, 120, 600, 1695, 315);
    Twips::place(Combo2, 120, 600, 1695, 315);
    Twips::place(Combo3, 120, 600, 1695, 315);
    Twips::place(Text1, 1920, 600, 7575, 405);

    setTabOrder({Combo1, Combo2, Combo3, Option1, Option2, Option3, Text1});

    onSelected(Option1, this, &Form1::option1Click);
    onSelected(Option2, this, &Form1::option2Click);
    onSelected(Option3, this, &Form1::option3Click);
    // Fechar calls endProgram directly instead of closing this window; both ways end in the same
    // call.
    connect(fechar, &QAction::triggered, &registry, &FormRegistry::endProgram);
    // show creates a window on its first reference, and later calls show the same instance again,
    // kept with its state.
    connect(alfabeto, &QAction::triggered, this, [this] { registry.show<Form5>(); });
    connect(gramatica, &QAction::triggered, this, [this] { registry.show<Form6>(); });
    connect(hpage, &QAction::triggered, this, &Form1::hpageClick);
    connect(sobre, &QAction::triggered, this, [this] { registry.show<Form2>(); });
    connect(sugestoes, &QAction::triggered, this, [this] { registry.show<Form3>(); });
    connect(outros, &QAction::triggered, this, [this] { registry.show<Form4>(); });

    keepMenuShortcuts(*this);
}

// An option's step: its list takes the place of the other two, and the box
// shows the meaning of the entry that list shows (for a list nobody has
// touched, its first entry), which a screen reader reads after the option.
void Form1::showList(QRadioButton *option, PickList *shown)
{
    // The new list is shown and looked up before the announcement, so Text1 already holds the new
    // meaning when it is read out.
    PickList::showOnly(shown, {Combo1, Combo2, Combo3});
    shown->lookUpChoice();
    Announce::stepOf(option, Text1->text());
}

void Form1::option1Click()
{
    showList(Option1, Combo1);
}

void Form1::option2Click()
{
    showList(Option2, Combo2);
}

void Form1::option3Click()
{
    showList(Option3, Combo3);
}

void Form1::hpageClick()
{
    showHomePageNotice(this);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The close is accepted and then the registry ends the program, which hides the other windows
    // and emits programEnded once.
    event->accept();
    registry.endProgram();
}
