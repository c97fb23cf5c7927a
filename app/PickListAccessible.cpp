#include "PickListAccessible.h"

#include "PickList.h"

#include <QAccessibleWidget>

namespace {

class PickListAccessible : public QAccessibleWidget
{
public:
    explicit PickListAccessible(PickList *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *list = static_cast<const PickList *>(widget());
        switch (kind) {
        case QAccessible::Name:
            return list->accessibleName();
        case QAccessible::Value:
            return list->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface *pickListFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PickList") && object && object->isWidgetType())
        return new PickListAccessible(static_cast<PickList *>(object));
    return nullptr;
}

} // namespace

void installPickListAccessible()
{
    QAccessible::installFactory(pickListFactory);
}
