#include "Form6.h"

#include "Form12.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"

#include "../app/Announce.h"
#include "../app/Controls.h"
#include "../app/Focus.h"
#include "../app/FormRegistry.h"
#include "../phrases/Course.h"

#include <array>

namespace {

// A window that a part of the course opens beside the grammar window.
struct CompanionWindow
{
    Companion which;
    void (*show)(FormRegistry &);
    void (*hide)(FormRegistry &);
};

template<class F>
void showCompanion(FormRegistry &registry)
{
    registry.show<F>();
}

template<class F>
void hideCompanion(FormRegistry &registry)
{
    registry.hide<F>();
}

template<class F>
constexpr CompanionWindow companion(Companion which)
{
    return {which, &showCompanion<F>, &hideCompanion<F>};
}

constexpr CompanionWindow companions[] = {
    companion<Form7>(Companion::Examples), // word-composition examples
    companion<Form8>(Companion::Conjugation), // a verb conjugated
    companion<Form9>(Companion::Particles), // prepositions, conjunctions and adverbs
    companion<Form12>(Companion::Affixes), // prefixes and suffixes
};

} // namespace

Form6::Form6(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Gramática"), 6345, 2970)
{
    QWidget *area = client();
    Option1 = Controls::option(tr("&1ª Parte"), "Option1", area);
    Option2 = Controls::option(tr("&2ª Parte"), "Option2", area);
    Option3 = Controls::option(tr("&3ª Parte"), "Option3", area);
    Option4 = Controls::option(tr("&4ª Parte"), "Option4", area);
    Option5 = Controls::option(tr("&5ª Parte"), "Option5", area);
    Option6 = Controls::option(tr("&6ª Parte"), "Option6", area);
    Option7 = Controls::option(tr("&7ª Parte"), "Option7", area);
    Option8 = Controls::option(tr("&8ª Parte"), "Option8", area);
    // The style's round mark is 14 pixels high, one more than the 13 of the
    // fifth and sixth options: it lost its bottom edge, plainly so at twice
    // the scale. A 13-pixel mark fits every option of the column.
    for (QRadioButton *option : {Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8})
        option->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 13px; height: 13px; }"));
    Command1 = Controls::button(tr("&Anterior"), "Command1", area);
    Command1->setToolTip(tr("Volta"));
    Command2 = Controls::button(tr("&Próximo"), "Command2", area);
    Command2->setToolTip(tr("Adiante"));
    Command3 = Controls::button(tr("&OK"), "Command3", area);
    Command3->setToolTip(tr("OK"));

    // The design caption is the first part's heading.
    Label1 =
        Controls::label(GrammarCourse[0].heading.toString(), "Label1", area, Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAccessibleDescription(tr("Título da parte"));

    Text1 = Controls::textBox(tr("Texto da parte"), TextBox::Lines::Left, TextBox::Access::ReadOnly,
                              TextBox::ScrollBar::Vertical, "Text1", area);

    Twips::place(Option1, 120, 120, 975, 315);
    Twips::place(Option2, 120, 360, 975, 255);
    Twips::place(Option3, 120, 600, 975, 255);
    Twips::place(Option4, 120, 840, 975, 255);
    Twips::place(Option5, 120, 1080, 975, 195);
    Twips::place(Option6, 120, 1320, 975, 195);
    Twips::place(Option7, 120, 1560, 975, 255);
    Twips::place(Option8, 120, 1800, 975, 255);
    Twips::place(Command1, 120, 2160, 975, 255);
    Twips::place(Command2, 120, 2400, 975, 255);
    Twips::place(Command3, 120, 2640, 975, 255);
    Twips::place(Label1, 1320, 120, 4935, 255);
    Twips::place(Text1, 1320, 360, 4935, 2535);

    // Option7 and Option8 come last, after the text and the buttons: the
    // order is the window's own, not the column's.
    setTabOrder({Option1, Option2, Option3, Option4, Option5, Option6, Text1, Command1, Command2, Command3,
                 Label1, Option7, Option8});

    onSelected(Option1, this, &Form6::optionClick<1>);
    onSelected(Option2, this, &Form6::optionClick<2>);
    onSelected(Option3, this, &Form6::optionClick<3>);
    onSelected(Option4, this, &Form6::optionClick<4>);
    onSelected(Option5, this, &Form6::optionClick<5>);
    onSelected(Option6, this, &Form6::optionClick<6>);
    onSelected(Option7, this, &Form6::optionClick<7>);
    onSelected(Option8, this, &Form6::optionClick<8>);
    connect(Command1, &QPushButton::clicked, this, &Form6::command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form6::command2Click);
    hideOnClick(Command3);
}

QRadioButton *Form6::option(int part) const
{
    const std::array<QRadioButton *, 8> options{Option1, Option2, Option3, Option4,
                                                Option5, Option6, Option7, Option8};
    return options.at(size_t(part - 1));
}

void Form6::applyPart(int number)
{
    const GrammarPart &part = GrammarCourse.at(size_t(number - 1));
    Command1->setEnabled(part.previousEnabled);
    Command2->setEnabled(part.nextEnabled);
    for (const CompanionWindow &window : companions) {
        if (window.which != part.companion)
            window.hide(registry);
    }
    for (const CompanionWindow &window : companions) {
        if (window.which == part.companion)
            window.show(registry);
    }
    Label1->setText(part.heading.toString());
    Text1->setText(part.body);
    // Heard at once, wherever the focus is; the body is read with Tab.
    Announce::stepOf(option(number), part.heading.toString());
}

// Anterior. The parts are tested upwards, so the part just selected has
// already been passed: one press moves exactly one part back.
void Form6::command1Click()
{
    for (int k = 2; k <= 8; ++k) {
        if (option(k)->isChecked())
            option(k - 1)->setChecked(true);
    }
}

// Próximo. The parts are tested downwards, so the part just selected has
// already been passed: one press moves exactly one part forward.
void Form6::command2Click()
{
    for (int k = 7; k >= 1; --k) {
        if (option(k)->isChecked())
            option(k + 1)->setChecked(true);
    }
}
