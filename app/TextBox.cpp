#include "TextBox.h"

#include "InputLimit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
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
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(this, &TextBox::inputRejected, this, [] { QApplication::beep(); });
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
    // The text a box is given is where its editing starts: nothing to undo,
    // and no undo takes the centring away.
    document()->clearUndoRedoStacks();
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

QString TextBox::text() const
{
    QString plain = toPlainText();
    plain.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    return plain;
}

qsizetype TextBox::room() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype held = document()->characterCount() - 1;
    return InputLimit::maxLength - held + (cursor.selectionEnd() - cursor.selectionStart());
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QString pasted = source->text();
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pasted.replace(QChar(u'\r'), QChar(u'\n'));
    const qsizetype fits = std::max<qsizetype>(room(), 0);
    const bool cut = pasted.size() > fits;
    if (cut) {
        pasted.truncate(fits);
        if (!pasted.isEmpty() && pasted.back().isHighSurrogate())
            pasted.chop(1);
    }
    // Inserted as text, each new line takes the format of the line it breaks,
    // so a centred box stays centred.
    QTextCursor cursor = textCursor();
    if (!pasted.isEmpty() || cursor.hasSelection()) {
        cursor.beginEditBlock();
        cursor.insertText(pasted);
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    if (cut)
        emit inputRejected();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool printable = !event->text().isEmpty() && event->text().front().isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!isReadOnly() && (lineBreak || printable) && room() < (lineBreak ? 1 : event->text().size())) {
        event->accept();
        emit inputRejected();
        return;
    }
    // Enter breaks the line at the caret, and the new line takes the
    // alignment of the one it breaks. Left to itself, the editor turns Enter
    // on an empty line into "clear this line's formatting", which would
    // left-align a centred line and add none.
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator)) {
        event->accept();
        QTextCursor cursor = textCursor();
        cursor.insertBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
