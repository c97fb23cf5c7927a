#include "Form4.h"

#include "../app/Controls.h"
#include "../app/Twips.h"
#include "Version.h"

#include <array>

// One program per line.
// clang-format off
const QStringList Form4::otherPrograms{
    QStringLiteral("Nheengatu Básico 1.2"),
    QStringLiteral("Kaingang Passo a Passo 1.0"),
    QStringLiteral("Lendas do Ybytu 2.1"),
    QStringLiteral("Topônimos Tupis 1.5"),
    QStringLiteral("Cantigas da Aldeia 1.1"),
};
// clang-format on

Form4::Form4(FormRegistry &owner)
    : FormWindow(owner, QStringLiteral(ZELVORIM_NAME "  " ZELVORIM_VERSION), 4335, 1380)
{
    QWidget *area = client();

    Label1 = Controls::label(QStringLiteral("Na Brunelha Home Page, você ainda poderá encontrar:"), "Label1",
                             area);
    // There is no Label4: the programs are Label2, Label3 and Label5 to Label7.
    Label2 = Controls::label(otherPrograms[0], "Label2", area);
    Label3 = Controls::label(otherPrograms[1], "Label3", area);
    Label5 = Controls::label(otherPrograms[2], "Label5", area);
    Label6 = Controls::label(otherPrograms[3], "Label6", area);
    Label7 = Controls::label(otherPrograms[4], "Label7", area);
    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::placeSizedToText(Label1, 120, 0);
    // The programs in a column at left 105, one every 210 twips from 315.
    const std::array column{Label2, Label3, Label5, Label6, Label7};
    for (size_t row = 0; row < column.size(); ++row)
        Twips::placeSizedToText(column[row], 105, 315 + 210 * int(row));
    Twips::place(Command1, 2835, 840, 1335, 495);

    // Label3 comes last, after the OK button: the order is the window's own,
    // not the column's.
    setTabOrder({Label1, Label2, Label5, Label6, Label7, Command1, Label3});

    hideOnClick(Command1);
    readOnOpening();
}
