/*
 * Gives accessibility roles by class name: a FormWindow becomes a Window or Dialog, a notice
 * widget a Notification, a line frame a Separator. Every other object gets nullptr, leaving the
 * toolkit's usual interface.
 */
#include "WindowAccessible.h"

#include "Announce.h"
#include "FormWindow.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace {

QAccessibleInterface *windowFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("FormWindow")) {
        auto *window = static_cast<FormWindow *>(object);
        // Only a window type of exactly Qt::Dialog is read as a dialog; any other type is read as
        // a window.
        const bool dialog = window->windowType() == Qt::Dialog;
        return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    if (className == QLatin1String("QWidget") && Announce::isNotice(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String("QFrame")) {
        auto *frame = static_cast<QFrame *>(object);
        // A QFrame of any other shape falls through to nullptr and keeps the toolkit's interface.
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return new QAccessibleWidget(frame, QAccessible::Separator);
    }
    return nullptr;
}

} // namespace

void installWindowAccessible()
{
    QAccessible::installFactory(windowFactory);
}
