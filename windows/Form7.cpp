#include "Form7.h"

#include "../app/Controls.h"

Form7::Form7(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Exemplos"), 5130, 4050)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *area = client();

    Label1 = Controls::wrappingLabel(u"Algumas regras para composição de palavras", "Label1", area,
                                     Qt::AlignHCenter | Qt::AlignTop);
    Label2 = Controls::wrappingLabel(u"1.  Itá+Piranga=Itapiranga=Pedra vermelha (Houve Justaposição) "
                                     u"Ybaca+Oby=Ybacoby=Céu azul (Caiu a última vogal) "
                                     u"Ybaca+Piranga=Ybapiranga=Céu vermelho (Caiu a última sílaba)",
                                     "Label2", area, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = Controls::wrappingLabel(u"2.                    Tupãoca ou Tupanaroca = Casa de deus"
                                     u"                              "
                                     u"Jaguaressá = Olho de onça, isto é, Jaguara = Onça e Essá = Olho"
                                     u"            "
                                     u"Abapy = Pé de homem, isto é, Aba = homem, índio, e Py = pé",
                                     "Label3", area);
    Label4 = Controls::wrappingLabel(u" 3.                   Guirá + Tinga = Guiratinga = Pássaro branco"
                                     u"                                               "
                                     u"Pirá + Juba = Pirajuba= Peixe amarelo",
                                     "Label4", area);
    Label5 = Controls::wrappingLabel(
        u"       A língua tupi é aglutinante e não flexiona em gênero e número. "
        u"Não há artigos. "
        u"Para se designar o gênero utiliza-se Mena = Macho e Cunhã = Fêmea. "
        u"Para o plural utiliza-se os sufixos Etá e Tyba (muitos) e (grande quantidade).",
        "Label5", area);

    Command1 = Controls::button(tr("Fechar &Janela"), "Command1", area);
    Command1->setToolTip(tr("Fechar Janela"));

    Twips::place(Label1, 0, 120, 4935, 255);
    Twips::place(Label2, 0, 480, 5055, 615);
    Twips::place(Label3, 0, 1200, 5055, 615);
    Twips::place(Label4, 0, 1920, 5055, 495);
    Twips::place(Label5, 0, 2520, 5055, 855);
    Twips::place(Command1, 1800, 3480, 1695, 495);

    setTabOrder({Label1, Command1, Label2, Label3, Label4, Label5});

    hideOnClick(Command1);
}
