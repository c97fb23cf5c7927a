#include "Form2.h"

#include "../app/Controls.h"
#include "../app/FormRegistry.h"
#include "../app/ProgramIcon.h"
#include "../app/Twips.h"

#include <QFrame>

namespace {

// A horizontal rule from (left, top) to (right, top), in twips: one pixel,
// in the frame's default colour.
QFrame *rule(const char *name, int left, int top, int right, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(right) - Twips::toPixels(left),
                      1);
    return line;
}

} // namespace

Form2::Form2(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Zelvorim 3.0.2"), 3165, 1245)
{
    QWidget *area = client();

    // The picture box: the program icon at its top-left corner, no border.
    // It takes the focus, being first in the tab order, and reacts to nothing.
    Picture1 = new QLabel(area);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(tr("Ícone do Zelvorim"));
    Picture1->setFrameShape(QFrame::NoFrame);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(programIcon().pixmap(32, 32));
    Picture1->setFocusPolicy(Qt::StrongFocus);

    Label1 = Controls::label(QStringLiteral("Zelvorim®  3.0.2"), "Label1", area);
    Line1 = rule("Line1", 960, 315, 2835, area);
    Label2 = Controls::label(QStringLiteral("Ardovane"), "Label2", area);
    Line2 = rule("Line2", 960, 735, 2760, area);
    Label4 = Controls::label(QStringLiteral("01/02/2001"), "Label4", area);
    Command1 = Controls::button(tr("&OK"), "Command1", area);

    Twips::place(Picture1, 240, 120, 480, 495);
    Twips::place(Label1, 960, 120, 1920, 255);
    Twips::place(Label2, 960, 525, 1695, 255);
    Twips::place(Label4, 945, 840, 975, 255);
    Twips::place(Command1, 2520, 840, 615, 375);

    setTabOrder({Picture1, Label1, Label2, Command1, Label4});

    connect(Command1, &QPushButton::clicked, this, [&registry] { registry.hide<Form2>(); });
}
