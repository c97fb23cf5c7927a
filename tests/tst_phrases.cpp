/*
 * Tests PhraseTable lookups and the content of the shipped tables. apply() is watched through
 * LoggedBox objects, which record every setShown and setText call into one shared Log, so a test
 * can compare the exact sequence a lookup produces. applied() and meaningOf() wrap this for
 * whole-sequence and first-box checks. The remaining slots hold the real tables to structural
 * invariants, published headword order, style limits and exact first-box texts for chosen keys.
 */
#include "Expected.h"
#include "Headwords.h"

#include "../phrases/PhraseTable.h"
#include "../phrases/ResultBox.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>

namespace {

// Result boxes that write down every call, in order, so a test sees both
// what a lookup did and in which order.
struct Log
{
    // Holds one entry per call across all boxes, in arrival order, such as "shown1=yes" followed
    // by "text0=dois-a".
    QStringList calls;
};

// Records calls instead of displaying anything, and tags every entry with its box number so
// entries from different boxes stay apart in the one shared list.
class LoggedBox : public ResultBox
{
public:
    LoggedBox(Log &log, int number) : log(log), number(number) {}
    void setText(QStringView text) override
    {
        // Writes the text verbatim after "=", so meaningOf can recover it just by cutting off the
        // prefix.
        log.calls << QStringLiteral("text%1=%2").arg(number).arg(text);
    }
    void setShown(bool shown) override
    {
        log.calls << QStringLiteral("shown%1=%2").arg(number).arg(shown ? "yes" : "no");
    }

private:
    Log &log;
    int number;
};

// A small table of four boxes, the last three switched, with one key that
// appears twice.
constexpr PhraseRule fixtureRules[] = {
    {u"Um", {hidden, hidden, hidden}, {u"um"}},
    {u"Dois", {shown, hidden, hidden}, {u"dois-a", u"dois-b"}},
    {u"Todos", {shown, shown, shown}, {u"t1", u"t2", u"t3", u"t4"}},
    {u"Um", {shown, hidden, hidden}, {u"um de novo", u"segundo"}},
};
// The apply rows show that this table writes boxes 0 to 3 and sets flags only on boxes 1 to 3.
constexpr PhraseTable fixture{fixtureRules, 4, 3};

constexpr PhraseRule plainRules[] = {
    {u"Cori", u"Hoje"},
    {u"Cori coeme", u"Amanhã de manhã"},
    {u"Umá", u"Onde"},
    {u"Umã", u"Já"},
};
// No counts are given here, and the apply rows for this table show only text0 being written, with
// no flags at all.
constexpr PhraseTable plain{plainRules};

// Returns the largest number of comma-separated senses in any one sentence. For example, "Ele,
// ela, eles, deles, água, pequeno, fino, delgado, magro" is one sentence of 9 pieces, so the
// result is 9. Only ". " and "; " end a sentence, so a final "." with no space after it does not
// split.
qsizetype mostSenses(const QString &text)
{
    // Senses are separated by ", " within a sentence; cross-references
    // after "(v.)" name other forms, not senses.
    const QString meaning = text.section(QStringLiteral("(v.)"), 0, 0);
    qsizetype most = 0;
    // An empty meaning, such as from a text that opens with "(v.)", still splits into one empty
    // sentence that counts as 1.
    for (const QString &sentence : meaning.split(QRegularExpression(QStringLiteral("\\. |; "))))
        most = std::max(most, sentence.split(QStringLiteral(", ")).size());
    return most;
}

// Every call a lookup makes, in order, into as many boxes as the table has.
QStringList applied(const PhraseTable &table, const QString &text)
{
    // Declared before the boxes so it outlives the references they hold.
    Log log;
    LoggedBox b0(log, 0), b1(log, 1), b2(log, 2), b3(log, 3);
    // Four boxes are always built, but only the first targetCount are passed on, so a one-box
    // table never reaches b1 to b3 and cannot log calls for them.
    std::array<ResultBox *, 4> all{&b0, &b1, &b2, &b3};
    table.apply(text, std::span<ResultBox *const>(all.data(), size_t(table.targetCount)));
    return log.calls;
}

// What choosing the key leaves in the first box, as the lookup itself
// writes it (the last write wins); empty when it writes nothing there.
QString meaningOf(const PhraseTable &table, const QString &key)
{
    const QString firstBox = QStringLiteral("text0=");
    QString meaning;
    // Scans the whole log and keeps the last text0 entry. For the fixture's duplicate key "Um",
    // the second rule's "um de novo" therefore replaces "um".
    for (const QString &call : applied(table, key)) {
        if (call.startsWith(firstBox))
            meaning = call.mid(firstBox.size());
    }
    // Returns an empty string when no rule matched; accentsMakeOtherWords relies on this to detect
    // a missing key.
    return meaning;
}

} // namespace

class TestPhrases : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the order of apply(): for each matching rule, every switched box's flag comes
    // first, then texts go to boxes 0 up to the rule's text count, and boxes beyond that are not
    // written. Matching uses the whole key exactly as typed, so a different letter case, a
    // trailing space, a prefix or a decomposed accent finds nothing.
    void apply_data()
    {
        QTest::addColumn<const PhraseTable *>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        const PhraseTable *f = &fixture;
        const PhraseTable *p = &plain;
        QTest::newRow("flags before texts, hidden boxes not written")
            << f << "Dois"
            << QStringList{"shown1=yes", "shown2=no", "shown3=no", "text0=dois-a", "text1=dois-b"};
        QTest::newRow("every box") << f << "Todos"
                                   << QStringList{"shown1=yes", "shown2=yes", "shown3=yes", "text0=t1",
                                                  "text1=t2",   "text2=t3",   "text3=t4"};
        // Both "Um" rules run in table order, each with its own flags and texts, and the second
        // leaves "um de novo" in box 0.
        QTest::newRow("a later duplicate key applies after the first")
            << f << "Um"
            << QStringList{"shown1=no", "shown2=no", "shown3=no",        "text0=um",     "shown1=yes",
                           "shown2=no", "shown3=no", "text0=um de novo", "text1=segundo"};
        QTest::newRow("other letter case") << f << "todos" << QStringList{};
        QTest::newRow("trailing space") << f << "Todos " << QStringList{};
        QTest::newRow("empty text") << f << "" << QStringList{};
        QTest::newRow("whole key only") << p << "Cori coeme" << QStringList{"text0=Amanhã de manhã"};
        QTest::newRow("prefix of a key") << p << "Cori coem" << QStringList{};
        QTest::newRow("accent tells keys apart") << p << "Umã" << QStringList{"text0=Já"};
        // U+0303 after a plain "a" looks like "ã" but is a different string, so no rule matches.
        QTest::newRow("decomposed accent is another text")
            << p << QString::fromUtf8("Uma\u0303") << QStringList{};
        // The prefixes table as its page teaches it: two of its rules share
        // the example verb mima, "esconder".
        const PhraseTable *prefixes = &Prefixes;
        QTest::newRow("prefix Nhe") << prefixes << "Nhe"
                                    << QStringList{"shown1=no", "shown2=no", "shown3=no",
                                                   "text0=Mima = Esconder; Nhemima = Esconder-se"};
        QTest::newRow("prefix Nho") << prefixes << "Nho"
                                    << QStringList{"shown1=no", "shown2=no", "shown3=no",
                                                   "text0=Mima = Esconder; Nhomima = Esconderem-se"};
        // Three texts across four boxes: boxes 1 and 2 are shown, box 3 is hidden, and nothing is
        // written to box 3.
        QTest::newRow("prefix Poro, Moro")
            << prefixes << "Poro, Moro"
            << QStringList{"shown1=yes",
                           "shown2=yes",
                           "shown3=no",
                           "text0=Sema = Sair; Morossema = Sair, saída de gente",
                           "text1=Pissyca = Apanhar; Poropissyca = Apanhar gente",
                           "text2=Aussuba = Amar; Moraussuba = Amar os outros, amor"};
    }

    void apply()
    {
        QFETCH(const PhraseTable *, table);
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        QCOMPARE(applied(*table, text), calls);
    }

    // One row per entry of Expected::tables, giving the count and the first and last rule content
    // that table must have.
    void tableInvariants_data()
    {
        QTest::addColumn<const PhraseTable *>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("switched");
        QTest::addColumn<QString>("lastKey");
        QTest::addColumn<QString>("lastText");
        for (const Expected::TableFacts &facts : Expected::tables) {
            QTest::newRow(facts.name)
                << facts.table << facts.count << QString::fromUtf16(facts.first) << facts.switched
                << QString::fromUtf16(facts.lastKey) << QString::fromUtf16(facts.lastText);
        }
    }

    void tableInvariants()
    {
        QFETCH(const PhraseTable *, table);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(int, switched);
        QFETCH(QString, lastKey);
        QFETCH(QString, lastText);
        // entries() is compared rule by rule below, so it must list every rule's key in rule
        // order.
        const QStringList entries = table->entries();
        QCOMPARE(entries.size(), count);
        QCOMPARE(table->initialText().toString(), first);
        QCOMPARE(entries.first(), first);
        QCOMPARE(table->switchedCount, switched);
        // A table with switched boxes drives four of them; a table without any drives only the
        // first.
        QCOMPARE(table->targetCount, switched ? 4 : 1);
        QCOMPARE(table->rules.back().key.toString(), lastKey);
        QCOMPARE(table->rules.back().texts[0].toString(), lastText);
        // Turning the keys into a set must lose nothing, so no key repeats within one of these
        // tables.
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const PhraseRule &rule = table->rules[size_t(i)];
            const QString key = entries[i];
            QVERIFY2(!key.isEmpty() && key.trimmed() == key, qPrintable(key));
            QVERIFY2(!key.contains('\r') && !key.contains('\n'), qPrintable(key));
            QCOMPARE(rule.key.toString(), key);
            // A rule writes at least one text and never more texts than the table has boxes.
            QVERIFY2(rule.textCount >= 1 && rule.textCount <= table->targetCount, qPrintable(key));
            for (QStringView text : rule.writtenTexts()) {
                QVERIFY2(!text.isEmpty(), qPrintable(key));
                QVERIFY2(!text.contains(u'\n') && !text.contains(u'\t'), qPrintable(key));
                // A rule of prefixes or suffixes writes one example a box:
                // "Word = meaning; Formed word = meaning".
                if (switched)
                    QVERIFY2(text.count(u" = ") == 2 && text.count(u"; ") == 1, qPrintable(text.toString()));
            }
            // The first box is never switched; a rule shows exactly the
            // switched boxes it writes.
            const int firstSwitched = table->targetCount - table->switchedCount;
            // For a four-box table with three switched, firstSwitched is 1. A rule with 3 texts
            // must then have flags yes, yes, no: 1 + 0 < 3 and 1 + 1 < 3, but 1 + 2 is not below
            // 3. This matches the Poro, Moro row of apply.
            QVERIFY(firstSwitched >= 1);
            for (int s = 0; s < table->switchedCount; ++s)
                QVERIFY2(rule.visibility[size_t(s)] == (firstSwitched + s < rule.textCount), qPrintable(key));
        }
    }

    // Builds the expected headword lists from the raw arrays, keeping their stored order.
    void vocabularyHeadwords_data()
    {
        QTest::addColumn<const PhraseTable *>("table");
        QTest::addColumn<QStringList>("published");
        QStringList ak, lz;
        for (const char16_t *word : headwordsAK)
            ak << QString::fromUtf16(word);
        for (const char16_t *word : headwordsLZ)
            lz << QString::fromUtf16(word);
        QTest::newRow("A-K") << &VocabularyAK << ak;
        QTest::newRow("L-Z") << &VocabularyLZ << lz;
    }

    // The lists are in published order, which is close to alphabetical
    // without being so: nothing may sort them.
    void vocabularyHeadwords()
    {
        QFETCH(const PhraseTable *, table);
        QFETCH(QStringList, published);
        QCOMPARE(table->entries(), published);
    }

    // For each table, gives the shortest and longest first-box text lengths, the one key holding
    // the longest text, the one key with 9 senses, and the keys expected to end in a space or
    // start in lower case, in table order.
    void vocabularyStyle_data()
    {
        QTest::addColumn<const PhraseTable *>("table");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<QString>("longestKey");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("mostSensesKey");
        QTest::addColumn<QStringList>("endingWithSpace");
        QTest::addColumn<QStringList>("lowerCaseStart");
        QTest::newRow("A-K") << &VocabularyAK << 3 << "Cuíca" << 106 << "I" << QStringList{"Aracy"}
                             << QStringList{"Damanivá"};
        QTest::newRow("L-Z") << &VocabularyLZ << 2 << "Paracanã" << 175 << "Nde" << QStringList{"Xavante"}
                             << QStringList{};
    }

    void vocabularyStyle()
    {
        QFETCH(const PhraseTable *, table);
        QFETCH(int, shortest);
        QFETCH(QString, longestKey);
        QFETCH(int, longest);
        QFETCH(QString, mostSensesKey);
        QFETCH(QStringList, endingWithSpace);
        QFETCH(QStringList, lowerCaseStart);
        QStringList spaced, lower;
        // Only texts[0] is checked, which is the text each vocabulary rule puts in the first box.
        for (const PhraseRule &rule : table->rules) {
            const QString key = rule.key.toString();
            const QString text = rule.texts[0].toString();
            QVERIFY2(text.size() >= shortest && text.size() <= longest, qPrintable(key));
            // Exactly one key reaches the longest length; every other text is strictly shorter.
            QVERIFY2(key == longestKey ? text.size() == longest : text.size() < longest, qPrintable(key));
            // Likewise, 9 senses is the maximum and belongs to mostSensesKey alone.
            if (key == mostSensesKey)
                QCOMPARE(mostSenses(text), 9);
            else
                QVERIFY2(mostSenses(text) < 9, qPrintable(key + ": " + text));
            QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(key));
            // Keys are collected rather than failed at once, so comparing the lists also proves
            // that no other key does this. For example, Aracy's text ends with a space.
            if (text.endsWith(' '))
                spaced << key;
            // A leading "(v.)" counts as capitalised. Damanivá's "tribo de Roraima" is the one
            // expected lower-case start in A-K.
            if (!text.at(0).isUpper() && !text.startsWith(QStringLiteral("(v.)")))
                lower << key;
        }
        QCOMPARE(spaced, endingWithSpace);
        QCOMPARE(lower, lowerCaseStart);
    }

    // Each row gives a key and the exact text the lookup must leave in box 0, including trailing
    // spaces and odd spacing such as "Casa do branco(v.) Carioca".
    void tellingRows_data()
    {
        QTest::addColumn<const PhraseTable *>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        const PhraseTable *ak = &VocabularyAK;
        const PhraseTable *lz = &VocabularyLZ;
        const PhraseTable *nu = &Numerals;
        const char *const rowsAK[][2] = {
            {"Aamo", "Lua (Xavante)"},
            {"Aaru", "Espécie de bolo"},
            {"Abá", "Homem, índio, gente, pessoa"},
            {"Abaetê", "Pessoa boa, pessoa honrada, abaeté"},
            {"Abaetetuba", "Lugar cheio de gente boa"},
            {"Abuna", "Padre de batina preta, (v.) Abaruna"},
            {"Acag", "Cabeça. (v.) Akag"},
            {"Açaí", "Pequeno côco amarronzado. (v.) Wasaí, Yasaí"},
            {"Aiaiá", "Colhereiro (espécie de garça)"},
            {"Airequecê", "Lua"},
            {"Airumã", "Estrela D'Alva"},
            {"Akag", "Cabeça. (v.) Acag"},
            {"Apicum", "Mangue, brejo de água salgada - apicu - picum - apecu"},
            {"Aracê", "Aurora, o nascer do dia, o canto dos pássaros(pela manhã)"},
            {"Aracy", "A mãe do dia, a origem dos pássaros "},
            {"Aracangüira", "Espécie de peixe de água salgada (v.) Aracambé"},
            {"Aratama", "Terra dos papagaios"},
            {"Ararama", "Terra dos papagaios"},
            {"Araruama", "Terra dos papagaios"},
            {"Baquara", "Sabedor de coisas, esperto, sabido, vivo. (v.)Biquara, mbaekwara"},
            {"Caipora", "Kaapora, caapora, kaipora"},
            {"Carijó",
             "Procedente do branco, mestiço, tipo de galinha, denominação da tribo que vivia na Lagoa "
             "dos Patos (RS)"},
            {"Coitê", "Então, depois disto"},
            {"Coessé", "Ontem"},
            {"Cuíca", "Espécie de rato grande de rabo muito comprido, semelhante ao canguru, instrumento de "
                      "percussão. (v.) Kuíka"},
            {"Danono", "Cerimônia de furação de orelhas (xavante)"},
            {"Damanivá", "tribo de Roraima, região de Caracaraí"},
            {"Etê", "Bom, honrado, sincero. Eté"},
            {"Eyma", "Sufixo de negação"},
            {"Guará (1)", "Ave das águas. (v.) Iguara"},
            {"Guará (2)", "Espécie de lobo. Aguara, aguaraçú"},
            {"I", "Ele, ela, eles, deles, água, pequeno, fino, delgado, magro"},
            {"Iaé", "Lua. (v.) Aamo, airequecê."},
            {"Irundyca", "Quarto, 4º"},
            {"Iua", "(v.) Iba"},
            {"Iva", "(v.) Iba"},
            {"Iwa", "(v.) Iba"},
            {"Javaé", "Tribo que habita o interior da Ilha do Bananal"},
            {"Karioka", "Casa do branco(v.) Carioca"},
            {"Kisé", "Faca velha e/ou enferrujada e/ou cheia de dentes e/ou sem cabo. Quicé, quicê, quecé"},
            {"Kurumí", "Menino. (v.) Curumim."},
            {"Kurumim", "Menino. (v.) Curumim."},
        };
        // addRow puts the key into the row name, so a failing key shows in the output, and the
        // table prefix keeps names from the three tables apart.
        for (const auto &row : rowsAK)
            QTest::addRow("A-K %s", row[0]) << ak << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
        const char *const rowsLZ[][2] = {
            {"Laurare", "Marimbondo (v.) caba"},
            {"Mandioca", "Aipim, macaxeira. (v.) Manioca"},
            {"Manioca", "Mandioca (a deusa Maní, enterrada na sua própria oca, gerou a raiz alimentícia)"},
            {"Maracá", "Chocalho usado em solenidades. (v.) Mbaraká, maracaxá, xuatê, bapo"},
            {"Mbaê", "Nada"},
            {"Nhóte", "Nada"},
            {"Nhum", "Nada"},
            {"Nitio", "Nada"},
            {"Nde", "Tu, teu, tuas, teus, mas, antes, finalmente, senão, ante"},
            {"Nhanjaçanã", "(v.) Jaçanã, ñayasanã"},
            {"Nheengatu", "Língua boa, lingua fácil de ser entendida (pelos tupis) - nhegatu"},
            {"Oapixana", "Tribo do ramo aruaque do alto Rio Branco (RR)"},
            {"Vapidiana", "Tribo do ramo aruaque do alto Rio Branco (RR)"},
            {"Pará (1)", "Rio"},
            {"Pará (2)", "Prefixo utilizado no nome de diversas plantas"},
            {"Paracanã",
             "Tribo encontrada durante a construção hidrelétrica de Tucuruí e que teve seu território "
             "invadido pela represa da usina, tornando-se, desde então, nômades e em fase de "
             "extinção"},
            {"Paraíba", "Rio ruim, que não se presta à navegação - paraiwa"},
            {"Paranapiacaba", "Lugar de onde se vê o mar"},
            // Navarro's peba is "achatado"; the list's "branco" stays, labelled.
            {"Peba", "Achatado, plano, largo. Em listas populares: Branco, branca. (v.) tinga, peva, "
                     "peua, pewa"},
            {"Peua", "(v.) Peba"},
            {"Peva", "(v.) Peba"},
            {"Pewa", "(v.) Peba"},
            {"Piti", "Camarão. (v.) Poti"},
            {"Poti", "Camarão. (v.) Piti"},
            {"Poranga", "Belo, bonito."},
            {"Potiguar", "Pitiguar, potiguara, que vive entre os rios Parnaíba e Jaguaribe (RN)"},
            {"Pitaguar", "(v.) Potiguar"},
            {"Pitiguar", "(v.) Potiguar"},
            {"Potiguara", "(v.) Potiguar"},
            {"Puca", "Fenda, abertura, furo, buraco"},
            {"Py", "Pé"},
            {"Quibaana", "Tribo da Região Norte"},
            {"Ticuna", "Tribo da Região Norte"},
            {"Xaperu", "Tribo da Região Norte"},
            {"Ré", "Amigo - rê(geralmente usado como sufixo)"},
            {"Rê", "(v.) Ré"},
            {"Moro", "Gente"},
            {"Poro", "Gente"},
            {"No", "Com"},
            {"Ro", "Com"},
            {"S-", "De coisa (bicho)"},
            {"Sauá", "Espécie de macaco. (v.) Iapuçá, japuçá, jupuçá, sawá, saá"},
            {"Sema", "Sair; Lábios, boca"},
            {"Sembiú", "Comida de Animal"},
            {"T-", "De gente"},
            {"Tembiú", "Comida de gente"},
            {"Tijuca", "Tiyug - líquido podre, lama, charco, pântano, atoleiro"},
            {"Tijucupaua", "Lamaçal. Tiyukopawa"},
            {"Tupi (1)", "Povo que habita(va) o Norte e o centro do Brasil, até o Rio Amazonas"},
            {"Tupi (2)", "Um dos principais troncos lingüísticos da América do Sul, pertencente à família "
                         "tupi-guarani"},
            {"Tupi-Guaraní", "(v.) Tupi (2)"},
            {"Tyma", "Enterrar"},
            {"Tymbaba", "Lugar de enterrar"},
            {"Tymbara", "O que enterra"},
            {"Urissanê", "Vagalume, pirilampo. (v.)uaná"},
            {"Xavante",
             "Tribo pertencente à família lingüística jê e que, junto com os xerentes, constitui o "
             "maior grupo dos acuéns. "},
            {"Yara", "Deusa das águas, mãe d'água, senhora. (v.)Iara"},
            {"Ypy", "Primeiro"},
        };
        for (const auto &row : rowsLZ)
            QTest::addRow("L-Z %s", row[0]) << lz << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
        // Numeral keys are decimal strings and are looked up like any other key.
        const char *const rowsNumerals[][2] = {
            {"1", "ojepé iepé (ele sozinho)"},
            {"2", "mocõi mocoin (fazer um par)"},
            {"3", "mossapyr mossapira (fazer triângulo, ou vértice, ou bico)"},
            {"4", "irundyc irundi (fazer pares)"},
            {"5", "xe pó ambó (a mão, com cinco dedos)"},
            {"10", "mocõi pó (um par de mãos)"},
            {"11", "mocõi pó ojepé"},
            {"20", "xepó xepy (mãos e pés)"},
            {"21", "xepó xepy ojepé"},
            {"22", "xepó xepy mocõi"},
        };
        for (const auto &row : rowsNumerals)
            QTest::addRow("numeral %s", row[0])
                << nu << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    }

    void tellingRows()
    {
        QFETCH(const PhraseTable *, table);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(meaningOf(*table, key), text);
    }

    // Keys that differ only by an accent or a cedilla are different words.
    void accentsMakeOtherWords_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        // clang-format off
        QTest::newRow("Puca") << "Puca" << "Puçá";
        QTest::newRow("Ré") << "Ré" << "Rê";
        QTest::newRow("Timburé") << "Timburé" << "Timburê";
        QTest::newRow("Umá") << "Umá" << "Umã";
        QTest::newRow("Pará") << "Pará (1)" << "Pará (2)";
        QTest::newRow("Tupi") << "Tupi (1)" << "Tupi (2)";
        // clang-format on
    }

    void accentsMakeOtherWords()
    {
        QFETCH(QString, one);
        QFETCH(QString, other);
        // Both keys must be found before their texts are compared. If either found nothing, the
        // inequality below could pass for the wrong reason.
        QVERIFY(!meaningOf(VocabularyLZ, one).isEmpty());
        QVERIFY(!meaningOf(VocabularyLZ, other).isEmpty());
        QVERIFY(meaningOf(VocabularyLZ, one) != meaningOf(VocabularyLZ, other));
    }
};

// These tests create no widgets, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestPhrases)
#include "tst_phrases.moc"
