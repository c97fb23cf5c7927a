#include "PickList.h"

#include "InputLimit.h"

#include "../phrases/ResultBox.h"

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
    // A screen reader reads each entry with its meaning as the choice moves
    // onto it: the meaning is heard right after the entry, while the focus
    // stays in the list.
    for (int index = 0; index < count(); ++index)
        setItemData(index, meaningOf(itemText(index)), Qt::AccessibleDescriptionRole);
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

void PickList::lookUpChoice()
{
    table_.apply(itemText(currentIndex()), targets);
}

namespace {

// A box that keeps what a lookup writes into it, in place of a window's box.
class Heard : public ResultBox
{
public:
    explicit Heard(QStringList &texts) : texts(texts) {}
    void setText(QStringView text) override
    {
        if (!text.isEmpty())
            texts.append(text.toString());
    }
    void setShown(bool) override {}

private:
    QStringList &texts;
};

} // namespace

QString PickList::meaningOf(const QString &entry) const
{
    QStringList texts;
    std::vector<Heard> boxes(targets.size(), Heard(texts));
    std::vector<ResultBox *> heard;
    for (Heard &box : boxes)
        heard.push_back(&box);
    table_.apply(entry, heard);
    return texts.join(QStringLiteral(". "));
}

void PickList::showOnly(PickList *shown, std::initializer_list<PickList *> lists)
{
    shown->show();
    for (PickList *list : lists) {
        if (list != shown)
            list->hide();
    }
}

void PickList::selectCurrentEntry(int index)
{
    view()->selectionModel()->setCurrentIndex(model()->index(index, modelColumn()),
                                              QItemSelectionModel::ClearAndSelect);
}
