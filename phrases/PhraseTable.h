#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <span>

class ResultBox;

// The two values of a rule's visibility flag, as the tables in resources/
// write them.
inline constexpr bool shown = true;
inline constexpr bool hidden = false;

// One rule of a pick list: the key it answers to, the texts it writes (the
// k-th text to the k-th result box, never skipping one) and, in a table whose
// rules show or hide boxes, one visibility flag per switched box.
struct PhraseRule
{
    static constexpr int maxTexts = 4;
    static constexpr int maxSwitched = 3;

    QStringView key;
    std::array<QStringView, maxTexts> texts{};
    int textCount = 0;
    std::array<bool, maxSwitched> visibility{};

    // A rule of a table with one result box and nothing to switch.
    constexpr PhraseRule(QStringView k, QStringView text) : key(k), texts{text}, textCount(1) {}

    // A rule that first shows or hides the switched boxes, then writes texts.
    constexpr PhraseRule(QStringView k, std::array<bool, maxSwitched> flags,
                         std::initializer_list<QStringView> written)
        : key(k), visibility(flags)
    {
        for (QStringView text : written)
            texts.at(textCount++) = text;
    }

    std::span<const QStringView> writtenTexts() const { return {texts.data(), size_t(textCount)}; }
};

// The data behind one drop-down list. The entries are the rules' keys, in
// display order; the list opens showing the first. The owning window supplies
// `targetCount` result boxes; the last `switchedCount` of them are the boxes
// whose visibility every rule sets.
struct PhraseTable
{
    std::span<const PhraseRule> rules;
    int targetCount = 1;
    int switchedCount = 0;

    QStringList entries() const;
    QStringView initialText() const { return rules.front().key; }

    // Tests every rule in order by exact code-unit comparison; a match first
    // sets the switched boxes' visibility, then writes its texts. A match
    // does not end the loop, so should two rules share a key, the later wins.
    // A text that equals no key changes nothing.
    void apply(QStringView text, std::span<ResultBox *const> targets) const;
};

// The built-in tables: constants, shared by every instance of their window.
extern const PhraseTable VocabularyAK;
extern const PhraseTable VocabularyLZ;
extern const PhraseTable Numerals;
extern const PhraseTable Prepositions;
extern const PhraseTable Conjunctions;
extern const PhraseTable Adverbs;
extern const PhraseTable Prefixes;
extern const PhraseTable Suffixes;
