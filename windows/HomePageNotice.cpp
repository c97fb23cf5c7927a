#include "HomePageNotice.h"

#include <QMessageBox>

const char homePageAddress[] = "http://www.zelvorim.example.org";

void showHomePageNotice(QWidget *parent)
{
    QMessageBox notice(QMessageBox::NoIcon, QStringLiteral("Zelvorim 3.0"), QString::fromUtf8(homePageAddress),
                       QMessageBox::Ok, parent);
    notice.setTextFormat(Qt::PlainText);
    notice.setTextInteractionFlags(Qt::NoTextInteraction);
    notice.setWindowModality(Qt::ApplicationModal);
    notice.setDefaultButton(QMessageBox::Ok);
    notice.exec();
}
