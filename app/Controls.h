#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

// Small builders for the controls that many windows share.
namespace Controls {

// A label that only shows its caption: plain text, never a link, nothing to
// click or select. Its text starts at the top-left corner of its box. A
// screen reader hears it as its text, whatever the text becomes.
inline QLabel *label(const QString &caption, const char *name, QWidget *parent,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *control = new QLabel(parent);
    control->setObjectName(QLatin1String(name));
    control->setTextFormat(Qt::PlainText);
    control->setOpenExternalLinks(false);
    control->setTextInteractionFlags(Qt::NoTextInteraction);
    control->setAlignment(alignment);
    control->setText(caption);
    return control;
}

// A push button that is neither the default nor the cancel button of its
// window: Esc never presses it, and Enter presses it only while it has the
// focus (Space does too). On a window that is not a dialog, auto-default
// gives exactly that: the focused button takes Enter, and nothing passes
// Enter on to it from another control.
inline QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *control = new QPushButton(caption, parent);
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    control->setDefault(false);
    control->setAutoDefault(true);
    return control;
}

} // namespace Controls
