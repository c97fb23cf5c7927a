#include "Form7.h"

#include "../app/Controls.h"
#include "../app/FormRegistry.h"
#include "../app/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A caption that wraps at spaces within the label's width, from the top.
QLabel *makeLabel(QStringView caption, Qt::Alignment alignment, const char *name, QWidget *parent)
{
    QLabel *label = Controls::label(caption.toString(), name, parent, alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

Form7::Form7(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Exemplos"), 5130, 4050)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Label1 = makeLabel(u"Algumas regras para composição de palavras", Qt::AlignHCenter, "Label1", area);
    Label2 = makeLabel(u"1.  Itá+Piranga=Itapiranga=Pedra vermelha (Houve Justaposição) "
                       u"Ybaca+Oby=Ybacoby=Céu azul (Caiu a última vogal) "
                       u"Ybaca+Piranga=Ybapiranga=Céu vermelho (Caiu a última sílaba)",
                       Qt::AlignHCenter, "Label2", area);
    Label3 = makeLabel(u"2.                    Tupãoca ou Tupanaroca = Casa de deus"
                       u"                              "
                       u"Jaguaressá = Olho de onça, isto é, Jaguara = Onça e Essá = Olho"
                       u"            "
                       u"Abapy = Pé de homem, isto é, Aba = homem, índio, e Py = pé",
                       Qt::AlignLeft, "Label3", area);
    Label4 = makeLabel(u" 3.                   Guirá + Tinga = Guiratinga = Pássaro branco"
                       u"                                               "
                       u"Pirá + Juba = Pirajuba= Peixe amarelo",
                       Qt::AlignLeft, "Label4", area);
    Label5 = makeLabel(u"       A língua tupi é aglutinante e não flexiona em gênero e número. Não há artigos. "
                       u"Para se designar o gênero utiliza-se Mena = Macho e Cunhã = Fêmea. "
                       u"Para o plural utiliza-se os sufixos Etá e Tyba (muitos) e (grande quantidade).",
                       Qt::AlignLeft, "Label5", area);

    Command1 = Controls::button(tr("Fechar &Janela"), "Command1", area);
    Command1->setToolTip(tr("Fechar Janela"));

    Twips::place(Label1, 0, 120, 4935, 255);
    Twips::place(Label2, 0, 480, 5055, 615);
    Twips::place(Label3, 0, 1200, 5055, 615);
    Twips::place(Label4, 0, 1920, 5055, 495);
    Twips::place(Label5, 0, 2520, 5055, 855);
    Twips::place(Command1, 1800, 3480, 1695, 495);

    setTabOrder({Label1, Command1, Label2, Label3, Label4, Label5});

    connect(Command1, &QPushButton::clicked, this, [this] { this->registry.hide<Form7>(); });
}
