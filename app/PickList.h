#pragma once

#include "../phrases/PhraseTable.h"

#include <QComboBox>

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

private:
    void selectCurrentEntry(int index);

    const PhraseTable &table_;
    std::vector<ResultBox *> targets;
};
