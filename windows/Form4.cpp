#include "Form4.h"

#include "../app/Controls.h"
#include "../app/FormRegistry.h"
#include "../app/Twips.h"

const QStringList Form4::otherPrograms{
    QStringLiteral("Nheengatu Básico 1.2"),
    QStringLiteral("Kaingang Passo a Passo 1.0"),
    QStringLiteral("Lendas do Ybytu 2.1"),
    QStringLiteral("Topônimos Tupis 1.5"),
    QStringLiteral("Cantigas da Aldeia 1.1"),
};

namespace {

// A label that takes the size of its text, one line of the dialog font, with
// its top-left corner at the given point in twips.
QLabel *sizedToText(const QString &text, const char *name, int left, int top, QWidget *parent)
{
    QLabel *label = Controls::label(text, name, parent);
    label->move(Twips::toPixels(left), Twips::toPixels(top));
    label->adjustSize();
    return label;
}

} // namespace

Form4::Form4(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Zelvorim  3.0.2"), 4335, 1380)
{
    QWidget *area = client();

    Label1 = sizedToText(QStringLiteral("Na Brunelha Home Page, você ainda poderá encontrar:"), "Label1", 120, 0, area);
    // The programs in a column at left 105, one every 210 twips.
    Label2 = sizedToText(otherPrograms[0], "Label2", 105, 315, area);
    Label3 = sizedToText(otherPrograms[1], "Label3", 105, 525, area);
    Label5 = sizedToText(otherPrograms[2], "Label5", 105, 735, area);
    Label6 = sizedToText(otherPrograms[3], "Label6", 105, 945, area);
    Label7 = sizedToText(otherPrograms[4], "Label7", 105, 1155, area);
    Command1 = Controls::button(tr("&OK"), "Command1", area);
    Twips::place(Command1, 2835, 840, 1335, 495);

    setTabOrder({Label1, Label2, Label5, Label6, Label7, Command1, Label3});

    connect(Command1, &QPushButton::clicked, this, [&registry] { registry.hide<Form4>(); });
}
