#pragma once

#include "../app/FormWindow.h"

class PickList;
class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QRadioButton;
class ResultLine;

// The main window: a one-line dictionary. Three option buttons choose what
// to look up, the list of that kind stands below them, and the read-only box
// beside the list shows the meaning of the entry chosen.
class Form1 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form1(FormRegistry &owner);

    QMenuBar *menuBar;
    QMenu *arquivo;
    QAction *fechar;
    QAction *alfabeto;
    QAction *gramatica;
    QMenu *ajuda;
    QAction *hpage;
    QAction *sobre;
    QAction *sugestoes;
    QAction *outros;

    QFrame *Line1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    ResultLine *Text1;
    PickList *Combo1;
    PickList *Combo2;
    PickList *Combo3;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void option1Click();
    void option2Click();
    void option3Click();
    void showList(QRadioButton *option, PickList *shown);
    void hpageClick();
};
