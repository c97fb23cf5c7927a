#include "ResultLine.h"

ResultLine::ResultLine(const QString &purpose, bool readOnly, QWidget *parent)
    : QLineEdit(parent)
{
    setAccessibleDescription(purpose);
    setReadOnly(readOnly);
}

void ResultLine::setText(QStringView text)
{
    QLineEdit::setText(text.toString());
    setCursorPosition(0);
}

void ResultLine::setShown(bool shown)
{
    setVisible(shown);
}
