#pragma once

#include "../phrases/ResultBox.h"

#include <QLineEdit>

// A one-line text box that a lookup writes into. A new text is shown from
// its beginning, however long it is; the rest comes into view as the caret
// moves through the box. A text wider than the box is also the box's tool
// tip, so that the whole of it can be read at a glance; a text that fits has
// none. A screen reader hears the box as its text, and what the box is for
// as its description.
class ResultLine : public QLineEdit, public ResultBox
{
    Q_OBJECT

public:
    ResultLine(const QString &purpose, bool readOnly, QWidget *parent);

    void setText(QStringView text) override;
    void setShown(bool shown) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateToolTip();
};
