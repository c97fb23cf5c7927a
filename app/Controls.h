#pragma once

#include "PickList.h"
#include "ResultLine.h"
#include "TextBox.h"
#include "Twips.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <vector>

// The one way a window makes a control: each builder names the control
// after its member (`Combo1`, `Text1`, `fechar` ...). The tests reach most
// controls through the windows' public members; they read the names where
// they go over a window's controls as a list (its tab order, its children)
// or name a control in a row of test data. Placing is Twips::place, or
// Twips::placeSizedToText for a label that takes the size of its caption.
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

// Lets a label that shows an address be copied: Tab reaches it, and its
// caption can be selected with the mouse or the keyboard (Ctrl+A, Shift and
// the arrow, Home and End keys) and copied with Ctrl+C or the context menu's
// "Copiar". It stays plain text: no link, nothing that opens the address.
// A label offers a context menu only for a link, so the address has the
// one a text box has for its selection, in the toolkit's own words (and its
// translation): copy, enabled while something is selected, and select all.
inline void makeCopyable(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](const QPoint &at) {
        auto *menu = new QMenu(label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction *copy =
            menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), label,
                            [label] { QGuiApplication::clipboard()->setText(label->selectedText()); });
        copy->setEnabled(label->hasSelectedText());
        menu->addSeparator();
        menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), label,
                        [label] { label->setSelection(0, int(label->text().size())); });
        menu->popup(label->mapToGlobal(at));
    });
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
    control->setDefault(false);
    control->setAutoDefault(true);
    return control;
}

// A label whose caption wraps at spaces within the label's width. Runs of
// spaces in a caption lay it out on screen; a screen reader hears the text
// as it stands.
inline QLabel *wrappingLabel(QStringView caption, const char *name, QWidget *parent,
                             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel *control = label(caption.toString(), name, parent, alignment);
    control->setWordWrap(true);
    return control;
}

// An option button; the option buttons of one parent form one group.
inline QRadioButton *option(const QString &caption, const char *name, QWidget *parent)
{
    auto *control = new QRadioButton(caption, parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// A drop-down list bound to its table and to the boxes its lookups write.
inline PickList *pickList(const PhraseTable &table, std::vector<ResultBox *> targets,
                          const QString &accessibleName, const char *name, QWidget *parent)
{
    auto *control = new PickList(table, std::move(targets), accessibleName, parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// A one-line box that lookups write into; `purpose` is what a screen reader
// is told the box is for.
inline ResultLine *resultLine(const QString &purpose, bool readOnly, const char *name, QWidget *parent)
{
    auto *control = new ResultLine(purpose, readOnly, parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// A multi-line box of plain text.
inline TextBox *textBox(const QString &purpose, TextBox::Lines lines, TextBox::Access access,
                        TextBox::ScrollBar scrollBar, const char *name, QWidget *parent)
{
    auto *control = new TextBox(purpose, lines, access, scrollBar, parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// A picture box: the picture at its top-left corner, no border. It takes the
// focus (by Tab or by click) and reacts to nothing.
inline QLabel *picture(const QPixmap &pixmap, const QString &accessibleName, const char *name,
                       QWidget *parent)
{
    auto *control = new QLabel(parent);
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(accessibleName);
    control->setFrameShape(QFrame::NoFrame);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->setPixmap(pixmap);
    control->setFocusPolicy(Qt::StrongFocus);
    return control;
}

// A horizontal line from (left, top) to (right, top), in twips. A plain line
// is one pixel thick; a sunken one is drawn as a dark and a light pixel.
inline QFrame *line(const char *name, int left, int top, int right, QFrame::Shadow shadow, QWidget *parent)
{
    auto *control = new QFrame(parent);
    control->setObjectName(QLatin1String(name));
    control->setFrameShape(QFrame::HLine);
    control->setFrameShadow(shadow);
    control->setLineWidth(1);
    control->setGeometry(Twips::toPixels(left), Twips::toPixels(top),
                         Twips::toPixels(right) - Twips::toPixels(left), shadow == QFrame::Sunken ? 2 : 1);
    return control;
}

// A menu bar, a menu on it, and a menu item: a command on a menu or on the
// bar itself, with its Ctrl-letter shortcut if it has one.
inline QMenuBar *menuBar(const char *name)
{
    auto *control = new QMenuBar;
    control->setObjectName(QLatin1String(name));
    return control;
}

inline QMenu *menu(QMenuBar *bar, const QString &caption, const char *name)
{
    QMenu *control = bar->addMenu(caption);
    control->setObjectName(QLatin1String(name));
    return control;
}

inline QAction *menuItem(QWidget *menuOrBar, const QString &caption, const char *name,
                         const QKeySequence &shortcut = {})
{
    QAction *item = menuOrBar->addAction(caption, shortcut);
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace Controls
