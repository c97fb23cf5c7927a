#include "PickListAccessible.h"

#include "PickList.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// True while the toolkit builds its own interface for a pick list: the
// factory then stands aside, and the toolkit's combo-box interface is made.
bool standingAside = false;

// The toolkit's combo-box interface of a pick list, with the list's name in
// place of its current text as the name. Everything else is the toolkit's,
// passed on unchanged: children, states, actions and the value (the text in
// the edit field). The toolkit's class is internal to it and cannot be
// derived from, so the factory asks the toolkit for its own interface of the
// list and this one wraps it. The toolkit keeps its interface registered
// under an id of its own, while the list itself answers with this one; so
// this one deletes the toolkit's when the list goes.
class PickListAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PickListAccessible(PickList *list, QAccessibleInterface *own)
        : list(list), own(own), ownId(QAccessible::uniqueId(own))
    {}

    ~PickListAccessible() override { QAccessible::deleteAccessibleInterface(ownId); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && list && !list->accessibleName().isEmpty())
            return list->accessibleName();
        return own->text(kind);
    }

    bool isValid() const override { return list && own->isValid(); }
    QObject *object() const override { return own->object(); }
    QWindow *window() const override { return own->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return own->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return own->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return own->childAt(x, y); }
    QAccessibleInterface *parent() const override { return own->parent(); }
    QAccessibleInterface *child(int index) const override { return own->child(index); }
    int childCount() const override { return own->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return own->indexOfChild(child); }
    void setText(QAccessible::Text kind, const QString &text) override { own->setText(kind, text); }
    QRect rect() const override { return own->rect(); }
    QAccessible::Role role() const override { return own->role(); }
    QAccessible::State state() const override { return own->state(); }
    QColor foregroundColor() const override { return own->foregroundColor(); }
    QColor backgroundColor() const override { return own->backgroundColor(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return own->actionInterface() ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
        return own->interface_cast(type);
    }

    QStringList actionNames() const override { return own->actionInterface()->actionNames(); }
    QString localizedActionName(const QString &name) const override
    {
        return own->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return own->actionInterface()->localizedActionDescription(name);
    }
    void doAction(const QString &name) override { own->actionInterface()->doAction(name); }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return own->actionInterface()->keyBindingsForAction(name);
    }

private:
    QPointer<PickList> list;
    QAccessibleInterface *own;
    QAccessible::Id ownId;
};

QAccessibleInterface *pickListFactory(const QString &className, QObject *object)
{
    if (standingAside || className != QLatin1String("PickList") || !object || !object->isWidgetType())
        return nullptr;
    standingAside = true;
    QAccessibleInterface *own = QAccessible::queryAccessibleInterface(object);
    standingAside = false;
    if (!own)
        return nullptr;
    return new PickListAccessible(static_cast<PickList *>(object), own);
}

} // namespace

void installPickListAccessible()
{
    QAccessible::installFactory(pickListFactory);
}
