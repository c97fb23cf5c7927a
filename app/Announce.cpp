#include "Announce.h"

#include <QAccessible>
#include <QApplication>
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
// had before, which it gets back as the focus leaves it.
class Lent : public QObject
{
public:
    explicit Lent(QObject *parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
            if (old && old == control)
                giveBack();
        });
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
};

Lent &lent()
{
    static QPointer<Lent> one;
    if (!one)
        one = new Lent(qApp);
    return *one;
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
    // The window's focus control, even in a window about to be activated: a
    // screen reader reads it as the window becomes active.
    if (control == control->window()->focusWidget())
        lent().lend(control, text);
    else if (control->window()->isVisible())
        notify(control->window(), text);
}
