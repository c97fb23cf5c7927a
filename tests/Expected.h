#pragma once

#include "../phrases/PhraseTable.h"

#include <QMetaType>
#include <QString>

#include <array>

Q_DECLARE_METATYPE(const PhraseTable *)

// What the program shows, as the tests expect it, where more than one test
// needs the same fact. Plain data: the phrase tests, which run without
// widgets, read it too.
namespace Expected {

// What a table holds: how many rules, its first entry (the list's text when
// its window is created), how many of its boxes the rules show and hide,
// and its last rule.
struct TableFacts
{
    const char *name;
    const PhraseTable *table;
    int count;
    const char16_t *first;
    int switched;
    const char16_t *lastKey;
    const char16_t *lastText;
};

inline const TableFacts tables[] = {
    {"VocabularyAK", &VocabularyAK, 300, u"Aamo", 0, u"Kurumim", u"Menino. (v.) Curumim."},
    {"VocabularyLZ", &VocabularyLZ, 225, u"Laurare", 0, u"Ypy", u"Primeiro"},
    {"Numerals", &Numerals, 10, u"1", 0, u"22", u"xepó xepy mocõi"},
    {"Prepositions", &Prepositions, 11, u"Mo, Bo", 0, u"Riré, Roiré, Ré, Iré", u"Depois de, em seguida"},
    {"Conjunctions", &Conjunctions, 6, u"Saê, Reme, Mahy", 0, u"Anhê", u"Pois, assim é"},
    {"Adverbs", &Adverbs, 17, u"Ecatú", 0, u"Nhum", u"Só"},
    {"Prefixes", &Prefixes, 10, u"Mo, Mbo", 3, u"Mbi", u"Ú = Comer; Mbiú = Comido"},
    {"Suffixes", &Suffixes, 7, u"Sara, Ara", 3, u"Eyma", u"Poranga = Belo; Porangueyma = Não belo, feio"},
};

// The main window at start-up: the result box keeps the design's lower-case
// "xavante" until a choice writes the table's "Lua (Xavante)".
inline const QString startMeaning = QStringLiteral("Lua (xavante)");
inline const std::array<QString, 3> mainListStarts{QStringLiteral("Aamo"), QStringLiteral("Laurare"),
                                                   QStringLiteral("1")};

// One part of the grammar course: its heading, whether Anterior and Próximo
// are enabled, the companion window it shows (-1 for none, else the index
// into TestSupport::companions) and how its text begins.
struct GrammarPart
{
    const char16_t *heading;
    bool previous;
    bool next;
    int companion;
    const char16_t *beginning;
};

inline const GrammarPart grammarParts[8] = {
    {u"FUNDAMENTOS", false, true, -1, u"A maioria das palavras tupis"},
    {u"FUNDAMENTOS", true, true, -1, u"A infinidade de nomes tupis"},
    {u"FUNDAMENTOS", true, true, 0, u"As regras para você construir"},
    {u"PRONOMES", true, true, -1, u"Os pronomes pessoais"},
    {u"VERBOS", true, true, 1, u"1. Em tupi, os verbos"},
    {u"VERBOS", true, true, -1, u"Em geral,a voz do verbo"},
    {u"PREPOSIÇÕES, CONJUNÇÕES e ADVÉRBIOS", true, true, 2, u"PREPOSIÇÕES: As preposições"},
    {u"PREFIXOS E SUFIXOS", true, false, 3, u""},
};

// The conjugation example's two columns as the window is created.
inline const QString portugueseColumn = QStringLiteral(
    "Em Português\r\n\r\nEu mato\r\nTu matas\r\nEle mata\r\nNós matamos\r\nVós matais\r\nEles matam\r\n");
inline const QString tupiColumn = QStringLiteral(
    "Em Tupi\r\n\r\nXe   a-jucá\r\nNde   re-jucá\r\nI   o-jucá\r\nOre   ore-jucá\r\nPe   pe-jucá\r\nI   o-jucá\r\n");

// The prepositions window's three boxes (Text2, Text5, Text6) as the window
// is created.
inline const std::array<QString, 3> particleBoxes{
    QStringLiteral("Por, pelo, pela"), QStringLiteral("Se, como, porque, quando"), QStringLiteral("Bem")};

} // namespace Expected
