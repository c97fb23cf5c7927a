#include "Form3.h"

#include "../app/Controls.h"
#include "../app/Twips.h"

#include <QFont>

const QString Form3::suggestionsAddress = QStringLiteral("zelvorim@example.org");

namespace {

// The address is set in Times New Roman 9.75 pt italic and the button in
// MS Sans Serif 8.25 pt bold. Neither face comes with Linux: Liberation Serif
// has the metrics of Times New Roman, and Liberation Sans, the program's
// dialog face, stands in for MS Sans Serif. Sizes are in 96-dpi pixels, as
// for the dialog font, so they keep to the layout whatever dpi the display
// reports: 9.75 pt is 13 px and 8.25 pt is 11 px.
QFont addressFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(13);
    font.setItalic(true);
    font.setWeight(QFont::Normal);
    return font;
}

QFont buttonFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

Form3::Form3(FormRegistry &owner) : FormWindow(owner, QStringLiteral("Zelvorim  3.0.2"), 3735, 1785)
{
    QWidget *area = client();

    Label1 = Controls::label(QStringLiteral("Sugestões ou dúvidas, mande um e-mail para"), "Label1", area);
    Label2 = Controls::label(suggestionsAddress, "Label2", area);
    Label2->setFont(addressFont());
    // The address can be selected with the mouse and copied; it stays plain
    // text that nothing opens, and Tab still reaches only the OK button.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Command1 = Controls::button(tr("&OK"), "Command1", area);
    Command1->setFont(buttonFont());

    Twips::place(Label1, 240, 240, 3255, 255);
    Twips::place(Label2, 720, 600, 2295, 375);
    Twips::place(Command1, 1200, 1200, 1215, 495);

    setTabOrder({Label1, Label2, Command1});

    hideOnClick(Command1);
    readOnOpening();
}
