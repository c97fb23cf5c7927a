#include "HomePageNotice.h"

#include "../app/Controls.h"
#include "Version.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

const char homePageAddress[] = "http://www.zelvorim.example.org";

namespace {

// The box takes the width of its text and button, which leaves the window
// manager too little room for the title beside the title bar's icon and
// buttons. A strut across the box's grid keeps it wide enough for the title
// in a generous bold face, plus about four title-bar buttons.
void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPixelSize(14);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 4 * 24 + 32;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void showHomePageNotice(QWidget *parent)
{
    QMessageBox notice(QMessageBox::NoIcon, QStringLiteral(ZELVORIM_NAME " " ZELVORIM_VERSION_SHORT),
                       QString::fromUtf8(homePageAddress), QMessageBox::Ok, parent);
    notice.setObjectName(QStringLiteral("HomePageNotice"));
    notice.setTextFormat(Qt::PlainText);
    // No label of the box opens a link; the one with the address lets it be
    // selected and copied, with the mouse or the keyboard, as plain text.
    // The focus starts on OK, and Tab moves it to the address and back.
    for (QLabel *label : notice.findChildren<QLabel *>()) {
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        if (label->text() == notice.text())
            Controls::makeCopyable(label);
    }
    notice.setWindowModality(Qt::ApplicationModal);
    notice.setDefaultButton(QMessageBox::Ok);
    // Some styles put a picture on the dialog buttons; the notice shows none.
    notice.button(QMessageBox::Ok)->setIcon(QIcon());
    makeRoomForTitle(notice);
    notice.exec();
}
