#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "HomePageNotice.h"

#include "../app/Focus.h"
#include "../app/FormRegistry.h"
#include "../app/MenuShortcuts.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../app/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QRadioButton>

Form1::Form1(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Zelvorim  3.0.2"), 9600, 1080)
{
    menuBar = new QMenuBar;
    arquivo = menuBar->addMenu(tr("Ar&quivo"));
    fechar = arquivo->addAction(tr("&Fechar"), QKeySequence(Qt::CTRL | Qt::Key_F));
    alfabeto = menuBar->addAction(tr("Al&fabeto"));
    gramatica = menuBar->addAction(tr("&Gramática"));
    ajuda = menuBar->addMenu(tr("Aj&uda"));
    hpage = ajuda->addAction(tr("&Home Page"), QKeySequence(Qt::CTRL | Qt::Key_H));
    sobre = ajuda->addAction(tr("&Sobre"), QKeySequence(Qt::CTRL | Qt::Key_S));
    sugestoes = ajuda->addAction(tr("S&ugestões"), QKeySequence(Qt::CTRL | Qt::Key_U));
    outros = ajuda->addAction(tr("&Outros Programas"), QKeySequence(Qt::CTRL | Qt::Key_O));
    installMenuBar(menuBar);

    QWidget *area = client();
    Line1 = new QFrame(area);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(0, 0, area->width(), 2);

    Option1 = new QRadioButton(tr("Vocabulário A-&K"), area);
    Option2 = new QRadioButton(tr("Vocabulário &L-Z"), area);
    Option3 = new QRadioButton(tr("&Numerais"), area);
    Text1 = new ResultLine(tr("Significado"), true, area);
    Text1->setText(u"Lua (xavante)");
    Combo1 = new PickList(VocabularyAK, {Text1}, tr("Vocabulário A-K"), area);
    Combo2 = new PickList(VocabularyLZ, {Text1}, tr("Vocabulário L-Z"), area);
    Combo3 = new PickList(Numerals, {Text1}, tr("Numerais"), area);
    Combo2->hide();
    Combo3->hide();

    Twips::place(Option1, 360, 120, 1455, 255);
    Twips::place(Option2, 2280, 120, 1455, 255);
    Twips::place(Option3, 4200, 120, 975, 255);
    Twips::place(Combo1, 120, 600, 1695, 315);
    Twips::place(Combo2, 120, 600, 1695, 315);
    Twips::place(Combo3, 120, 600, 1695, 315);
    Twips::place(Text1, 1920, 600, 7575, 405);

    setTabOrder({Combo1, Combo2, Combo3, Option1, Option2, Option3, Text1});

    onSelected(Option1, this, &Form1::option1Click);
    onSelected(Option2, this, &Form1::option2Click);
    onSelected(Option3, this, &Form1::option3Click);
    connect(fechar, &QAction::triggered, &registry, &FormRegistry::endProgram);
    connect(alfabeto, &QAction::triggered, this, [&registry] { registry.show<Form5>(); });
    connect(gramatica, &QAction::triggered, this, [&registry] { registry.show<Form6>(); });
    connect(hpage, &QAction::triggered, this, &Form1::hpageClick);
    connect(sobre, &QAction::triggered, this, [&registry] { registry.show<Form2>(); });
    connect(sugestoes, &QAction::triggered, this, [&registry] { registry.show<Form3>(); });
    connect(outros, &QAction::triggered, this, [&registry] { registry.show<Form4>(); });

    keepMenuShortcuts(*this);
}

void Form1::showList(PickList *shown)
{
    shown->show();
    for (PickList *list : {Combo1, Combo2, Combo3}) {
        if (list != shown)
            list->hide();
    }
    Text1->setText(shown->table().firstMeaning());
}

void Form1::option1Click()
{
    showList(Combo1);
}

void Form1::option2Click()
{
    showList(Combo2);
}

void Form1::option3Click()
{
    showList(Combo3);
}

void Form1::hpageClick()
{
    showHomePageNotice(this);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    registry.endProgram();
}
