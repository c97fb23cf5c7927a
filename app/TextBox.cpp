#include "TextBox.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

TextBox::TextBox(const QString &purpose, Lines lines, Access access, ScrollBar scrollBar, QWidget *parent)
    : QTextEdit(parent), lines(lines)
{
    setAccessibleDescription(purpose);
    setAcceptRichText(false);
    setReadOnly(access == Access::ReadOnly);
    if (access == Access::ReadOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void TextBox::setText(QStringView text)
{
    // A CR LF pair is one line break; the document knows only LF.
    QString plain = text.toString();
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
    if (lines == Lines::Centred) {
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        all.mergeBlockFormat(centred);
        document()->setModified(false);
    }
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

QString TextBox::text() const
{
    QString plain = toPlainText();
    plain.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    return plain;
}
