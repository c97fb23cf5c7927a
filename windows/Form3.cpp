#include "Form3.h"

#include "../app/Controls.h"
#include "../app/Twips.h"
#include "Version.h"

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

Form3::Form3(FormRegistry &owner)
    : FormWindow(owner, QStringLiteral(ZELVORIM_NAME "  " ZELVORIM_VERSION), 3735, 1785)
{
    QWidget *area = client();

    Label1 = Controls::label(QStringLiteral("Sugestões ou dúvidas, mande um e-mail para"), "Label1", area);
    Label2 = Controls::label(suggestionsAddress, "Label2", area);
    Label2->setFont(addressFont());
    // The address can be selected and copied, with the mouse or the
    // keyboard; it stays plain text that nothing opens. It comes after OK in
    // the tab order, so the window still opens on OK, where Enter puts it
    // away, as the home-page notice does; Tab reaches the address.
    Controls::makeCopyable(Label2);
    Command1 = Controls::button(tr("&OK"), "Command1", area);
    Command1->setFont(buttonFont());

    Twips::place(Label1, 240, 240, 3255, 255);
    Twips::place(Label2, 720, 600, 2295, 375);
    Twips::place(Command1, 1200, 1200, 1215, 495);

    setTabOrder({Label1, Command1, Label2});

    hideOnClick(Command1);
    readOnOpening();
}
