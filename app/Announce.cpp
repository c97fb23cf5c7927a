#include "Announce.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The toolkit sends no event when a description is set; a screen reader
// that keeps the descriptions it has read learns of the change from this.
void descriptionChanged(QWidget *control)
{
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// The control that holds a text as its description, and the description it
// had before, which it gets back as the focus leaves it. It also keeps count
// of the user's input (keys and mouse buttons), to tell whether the focus
// came to a control with the input being handled now: a screen reader reads
// the control only as the focus arrives, not when a later key or click
// (the release of the button pressed on it) changes what it would read.
class Lent : public QObject
{
public:
    explicit Lent(QObject *parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
            if (old && old == control)
                giveBack();
        });
        qApp->installEventFilter(this);
    }

    // The control has the focus, and took it with the input handled now
    // (or with no input since).
    bool justFocused(const QWidget *candidate) const
    {
        return candidate == QApplication::focusWidget() && candidate == focused && focusedAt == inputs;
    }

    void lend(QWidget *to, const QString &text)
    {
        if (to != control) {
            giveBack();
            control = to;
            own = to->accessibleDescription();
        }
        to->setAccessibleDescription(text);
        descriptionChanged(to);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each input event reaches its window first, then its widgets. The
        // focus is seen arriving before any other watcher of the program
        // acts on it (the option that selects itself as it takes the focus).
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched->isWidgetType()) {
                focused = static_cast<QWidget *>(watched);
                focusedAt = inputs;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (watched->isWindowType())
                ++inputs;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void giveBack()
    {
        if (control) {
            control->setAccessibleDescription(own);
            descriptionChanged(control);
        }
        control = nullptr;
        own.clear();
    }

    QPointer<QWidget> control;
    QString own;
    QPointer<QWidget> focused;
    quint64 focusedAt = 0;
    quint64 inputs = 0;
};

QPointer<Lent> &theLent()
{
    static QPointer<Lent> one;
    return one;
}

Lent &lent()
{
    if (!theLent())
        theLent() = new Lent(qApp);
    return *theLent();
}

const QLatin1String noticeName("Announcement");

// A window's notification: an empty, hidden widget of no size, shown for an
// instant with the text as its name.
void notify(QWidget *window, const QString &text)
{
    auto *notice = window->findChild<QWidget *>(noticeName, Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(noticeName);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0);
        notice->hide();
    }
    notice->setAccessibleName(text);
    notice->show();
    notice->hide();
}

} // namespace

void Announce::install()
{
    lent();
}

bool Announce::isNotice(const QObject *object)
{
    return object->objectName() == noticeName && object->isWidgetType()
           && static_cast<const QWidget *>(object)->parentWidget()
           && static_cast<const QWidget *>(object)->parentWidget()->isWindow();
}

void Announce::stepOf(QWidget *control, const QString &text)
{
    if (!control || text.isEmpty())
        return;
    // The focus has just come to the control, or the control will have it
    // as its window becomes active: a screen reader reads it next.
    QWidget *window = control->window();
    const bool readNext =
        lent().justFocused(control) || (!window->isActiveWindow() && control == window->focusWidget());
    if (readNext)
        lent().lend(control, text);
    else if (window->isVisible())
        notify(window, text);
}
