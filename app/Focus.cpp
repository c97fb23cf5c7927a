#include "Focus.h"

#include <QEvent>
#include <QRadioButton>
#include <QShortcutEvent>

void Focus::selectIfGroupEmpty(QRadioButton &option)
{
    if (option.isChecked() || !option.autoExclusive() || !option.parentWidget())
        return;
    const auto siblings = option.parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    for (const QRadioButton *other : siblings) {
        if (other->autoExclusive() && other->isChecked())
            return;
    }
    option.setChecked(true);
}

bool Focus::OptionFocusRule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *option = qobject_cast<QRadioButton *>(watched))
            selectIfGroupEmpty(*option);
    }
    // An option's mnemonic gives it the focus and selects it at once. The
    // toolkit's own animated click would give the focus first and select
    // only a tenth of a second later, so a screen reader, which reads the
    // option as the focus arrives, would hear it as not selected.
    if (event->type() == QEvent::Shortcut) {
        auto *option = qobject_cast<QRadioButton *>(watched);
        if (option && !static_cast<QShortcutEvent *>(event)->isAmbiguous() && option->isEnabled()) {
            option->setFocus(Qt::ShortcutFocusReason);
            option->click();
            return true;
        }
    }
    return false;
}
