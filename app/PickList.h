#pragma once

#include "../phrases/PhraseTable.h"

#include <QComboBox>

#include <initializer_list>
#include <vector>

class ResultBox;

// A drop-down list with an editable text field, bound to its phrase table and
// to the result boxes of its window. Choosing an entry from the list, by mouse
// or by the arrow keys (even on the closed list), is the list's Click: it
// looks the list's text up. Typing only changes the text: it adds no entry,
// completes nothing and looks nothing up, even when it equals an entry.
class PickList : public QComboBox
{
    Q_OBJECT

public:
    PickList(const PhraseTable &table, std::vector<ResultBox *> targets, const QString &accessibleName,
             QWidget *parent);

    const PhraseTable &table() const { return table_; }

    // The list's Click: look its current text up in its table.
    void click();

    // Looks up the entry the list shows as chosen (for a list nobody has
    // touched, its first entry), whatever has been typed in its field.
    void lookUpChoice();

    // What looking the entry up writes, every box's text in order: what a
    // screen reader hears as the entry's description.
    QString meaningOf(const QString &entry) const;

    // Shows `shown` and hides the other lists that share its place.
    static void showOnly(PickList *shown, std::initializer_list<PickList *> lists);

private:
    void selectCurrentEntry(int index);

    const PhraseTable &table_;
    std::vector<ResultBox *> targets;
};
