#include "Form2.h"

#include "../app/Controls.h"
#include "../app/ProgramIcon.h"
#include "../app/Twips.h"
#include "Version.h"

Form2::Form2(FormRegistry &owner)
    : FormWindow(owner, QStringLiteral(ZELVORIM_NAME " " ZELVORIM_VERSION), 3165, 1245)
{
    QWidget *area = client();

    // The picture box: the program icon at its top-left corner, no border.
    // It reacts to nothing. It takes the focus only by a click: though first
    // in the tab order, it is not where the window opens, for there is
    // nothing in it to read or do; the window opens on its OK button.
    Picture1 =
        Controls::picture(programIcon().pixmap(32, 32), tr("Ícone do " ZELVORIM_NAME), "Picture1", area);
    Picture1->setFocusPolicy(Qt::ClickFocus);

    Label1 = Controls::label(QStringLiteral(ZELVORIM_NAME "®  " ZELVORIM_VERSION), "Label1", area);
    Line1 = Controls::line("Line1", 960, 315, 2835, QFrame::Plain, area);
    Label2 = Controls::label(QStringLiteral("Ardovane"), "Label2", area);
    Line2 = Controls::line("Line2", 960, 735, 2760, QFrame::Plain, area);
    // There is no Label3: the date is Label4 by design.
    Label4 = Controls::label(QStringLiteral("01/02/2001"), "Label4", area);
    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Picture1, 240, 120, 480, 495);
    Twips::place(Label1, 960, 120, 1920, 255);
    Twips::place(Label2, 960, 525, 1695, 255);
    Twips::place(Label4, 945, 840, 975, 255);
    Twips::place(Command1, 2520, 840, 615, 375);

    setTabOrder({Picture1, Label1, Label2, Command1, Label4});

    hideOnClick(Command1);
    readOnOpening();
}
