/*
 * A single filter, owned by the window, watches every child widget the window has when
 * keepMenuShortcuts runs. On a ShortcutOverride whose key equals the shortcut of an enabled action
 * among the window's children, it stops the focused control from claiming the key.
 */
#include "MenuShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace {

class ShortcutGuard : public QObject
{
public:
    ShortcutGuard(QWidget &window) : QObject(&window), window(window) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : window.findChildren<QAction *>()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed && action->isEnabled()) {
                // An ignored override means the control does not want the key. Returning true
                // keeps the event from the control, so the shortcut fires.
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QWidget &window;
};

} // namespace

void keepMenuShortcuts(QWidget &window)
{
    auto *guard = new ShortcutGuard(window);
    // Widgets added to the window after this call are not watched.
    for (QWidget *control : window.findChildren<QWidget *>())
        control->installEventFilter(guard);
}
