#include "../phrases/PhraseTable.h"
#include "../phrases/ResultBox.h"

#include <benchmark/benchmark.h>

namespace {

// A result box that only keeps what it is given, so the lookup itself is
// what is measured.
class KeptText : public ResultBox
{
public:
    void setText(QStringView text) override { kept = text; }
    void setShown(bool shown) override { visible = shown; }
    QStringView kept;
    bool visible = true;
};

void lookup(benchmark::State &state, const PhraseTable &table, QStringView key)
{
    KeptText box;
    ResultBox *targets[] = {&box};
    for (auto _ : state) {
        table.apply(key, targets);
        benchmark::DoNotOptimize(box.kept);
    }
}

void BM_applyFirstEntryAK(benchmark::State &state)
{
    lookup(state, VocabularyAK, VocabularyAK.rules.front().key);
}
BENCHMARK(BM_applyFirstEntryAK);

void BM_applyLastEntryAK(benchmark::State &state)
{
    lookup(state, VocabularyAK, VocabularyAK.rules.back().key);
}
BENCHMARK(BM_applyLastEntryAK);

void BM_applyNoMatchAK(benchmark::State &state)
{
    lookup(state, VocabularyAK, u"palavra que não está na lista");
}
BENCHMARK(BM_applyNoMatchAK);

// Building a list's entries from its table, as a window does when it is
// created: every table of the program.
void BM_entriesOfEveryTable(benchmark::State &state)
{
    const PhraseTable *tables[] = {&VocabularyAK, &VocabularyLZ, &Numerals, &Prepositions,
                                   &Conjunctions, &Adverbs,      &Prefixes, &Suffixes};
    for (auto _ : state) {
        for (const PhraseTable *table : tables)
            benchmark::DoNotOptimize(table->entries());
    }
}
BENCHMARK(BM_entriesOfEveryTable);

} // namespace

BENCHMARK_MAIN();
