#include "PickList.h"

#include "InputLimit.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QLineEdit>

PickList::PickList(const PhraseTable &table, std::vector<ResultBox *> targets, const QString &accessibleName,
                   QWidget *parent)
    : QComboBox(parent), table_(table), targets(std::move(targets))
{
    Q_ASSERT(this->targets.size() == size_t(table.targetCount));
    setAccessibleName(accessibleName);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    // The entry chosen is the selected item of the list, open or closed, as
    // a screen reader reads the list: the toolkit selects it only as the
    // list opens.
    connect(this, &QComboBox::currentIndexChanged, this, &PickList::selectCurrentEntry);
    addItems(table.entries());
    setEditText(table.initialText().toString());

    // Left connected, the field's Enter or loss of focus would pick the entry
    // that matches the typed text in any letter case, rewrite the text and
    // report it as a choice. Only a choice from the list may do that.
    QLineEdit *field = lineEdit();
    field->setAccessibleDescription(accessibleName);
    InputLimit::apply(*field);
    disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    disconnect(field, &QLineEdit::returnPressed, this, nullptr);

    connect(this, &QComboBox::activated, this, &PickList::click);
}

void PickList::click()
{
    table_.apply(currentText(), targets);
}

void PickList::selectCurrentEntry(int index)
{
    view()->selectionModel()->setCurrentIndex(model()->index(index, modelColumn()),
                                              QItemSelectionModel::ClearAndSelect);
}
