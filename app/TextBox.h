#pragma once

#include <QTextEdit>

// A multi-line text box of plain text: words wrap at the box's width, lines
// may be centred, and a CR LF in its text is one line break. Read-only boxes
// can still be scrolled, and their text selected and copied. A screen reader
// hears the box as its text, and what the box is for as its description.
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

private:
    Lines lines;
};
