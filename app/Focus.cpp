#include "Focus.h"

#include <QEvent>
#include <QRadioButton>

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
