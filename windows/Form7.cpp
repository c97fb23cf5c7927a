/*
 * Builds the word-composition examples window, which opens without being activated so that the
 * grammar window keeps the focus. Five wrapping labels take the five CompositionExamples captions
 * by index. Only the first two are centred at the top. The rest keep the default alignment of
 * wrappingLabel. The close button is wired through hideOnClick.
 */
#include "Form7.h"

#include "../app/Controls.h"
#include "../phrases/Course.h"

Form7::Form7(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Exemplos"), 5130, 4050)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Label1 = Controls::wrappingLabel(CompositionExamples[0], "Label1", area, Qt::AlignHCenter | Qt::AlignTop);
    Label2 = Controls::wrappingLabel(CompositionExamples[1], "Label2", area, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = Controls::wrappingLabel(CompositionExamples[2], "Label3", area);
    Label4 = Controls::wrappingLabel(CompositionExamples[3], "Label4", area);
    Label5 = Controls::wrappingLabel(CompositionExamples[4], "Label5", area);

    Command1 = Controls::button(tr("Fechar &Janela"), "Command1", area);
    Command1->setToolTip(tr("Fechar Janela"));

    Twips::place(Label1, 0, 120, 4935, 255);
    Twips::place(Label2, 0, 480, 5055, 615);
    Twips::place(Label3, 0, 1200, 5055, 615);
    Twips::place(Label4, 0, 1920, 5055, 495);
    Twips::place(Label5, 0, 2520, 5055, 855);
    Twips::place(Command1, 1800, 3480, 1695, 495);

    // The button comes straight after the heading, so Tab reaches it before the four example
    // labels.
    setTabOrder({Label1, Command1, Label2, Label3, Label4, Label5});

    hideOnClick(Command1);
}
