#pragma once

#include <QTextEdit>

// A multi-line text box of plain text: words wrap at the box's width, lines
// may be centred, and a CR LF in its text is one line break. Read-only boxes
// can still be scrolled, and their text selected and copied. An editable box
// holds at most InputLimit::maxLength characters: a paste is cut to what
// fits, a key that does not fit is not taken, and either way the box says so
// with inputRejected (and the user hears a beep). Pasted lines take the
// alignment of the line they are pasted into, as typed ones and lines opened
// with Enter do; the box's own text is not an edit, so undo and redo never
// take a centred line's centring away.
// A screen reader hears the box as its text, and what the box is for as its
// description.
class TextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum class Lines { Left, Centred };
    enum class Access { ReadOnly, Editable };
    enum class ScrollBar { None, Vertical };

    TextBox(const QString &purpose, Lines lines, Access access, ScrollBar scrollBar, QWidget *parent);

    // Replaces the whole text and shows it from its beginning.
    void setText(QStringView text);
    // The text as the box holds it, its line breaks as CR LF.
    QString text() const;

signals:
    // A paste or a key was not taken in full: the box is full.
    void inputRejected();

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // How many characters the box takes in place of its selection.
    qsizetype room() const;

    Lines lines;
};
