#include "Focus.h"

#include "FormWindow.h"

#include <QEvent>
#include <QRadioButton>
#include <QWidget>

namespace {

bool takesTabFocus(const QWidget &control, const QWidget &window)
{
    return control.isVisibleTo(&window) && control.isEnabled() && (control.focusPolicy() & Qt::TabFocus)
           && !control.focusProxy();
}

} // namespace

void Focus::focusFirstControl(FormWindow &window)
{
    for (QWidget *control : window.tabOrder()) {
        if (!takesTabFocus(*control, window))
            continue;
        control->setFocus(Qt::TabFocusReason);
        if (auto *option = qobject_cast<QRadioButton *>(control))
            selectIfGroupEmpty(*option);
        return;
    }
}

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
    return false;
}
