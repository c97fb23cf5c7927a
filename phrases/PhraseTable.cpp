/*
 * Builds a list's entries from a table's keys and applies the rules matching a chosen text to the
 * result boxes.
 */
#include "PhraseTable.h"

#include "ResultBox.h"

QStringList PhraseTable::entries() const
{
    QStringList list;
    list.reserve(qsizetype(rules.size()));
    for (const PhraseRule &rule : rules)
        list.append(rule.key.toString());
    return list;
}

void PhraseTable::apply(QStringView text, std::span<ResultBox *const> targets) const
{
    Q_ASSERT(targets.size() == size_t(targetCount));
    // Switched boxes are the last ones: with 4 targets and 3 switched, indices 1 to 3.
    const int firstSwitched = targetCount - switchedCount;
    for (const PhraseRule &rule : rules) {
        // Comparing sizes first rejects most keys cheaply.
        if (rule.key.size() != text.size() || rule.key != text)
            continue;
        for (int i = 0; i < switchedCount; ++i)
            targets[size_t(firstSwitched + i)]->setShown(rule.visibility[size_t(i)]);
        const auto written = rule.writtenTexts();
        for (size_t i = 0; i < written.size(); ++i)
            targets[i]->setText(written[i]);
    }
}
