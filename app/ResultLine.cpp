#include "ResultLine.h"

#include "InputLimit.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

ResultLine::ResultLine(const QString &purpose, bool readOnly, QWidget *parent) : QLineEdit(parent)
{
    setAccessibleDescription(purpose);
    setReadOnly(readOnly);
    InputLimit::apply(*this);
    connect(this, &QLineEdit::textChanged, this, &ResultLine::updateToolTip);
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

void ResultLine::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    updateToolTip();
}

void ResultLine::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}

void ResultLine::updateToolTip()
{
    // The room for text is what the style leaves inside the frame, less the
    // text margins and the two pixels the field keeps clear on either side.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    constexpr int sideMargin = 2;
    const bool fits = fontMetrics().horizontalAdvance(text()) <= inside.width() - 2 * sideMargin;
    setToolTip(fits ? QString() : text());
}
