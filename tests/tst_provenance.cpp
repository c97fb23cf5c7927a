#include "../phrases/Course.h"
#include "../phrases/PhraseTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>

namespace {

// One row of a resources file as written there: the key (none for a row of
// a plain list of texts), the visibility flags (only in a table whose rules
// show or hide boxes), the texts and the comment after the row (empty when
// there is none).
struct SourceRow
{
    QString key;
    QList<bool> visibility;
    QStringList texts;
    QString comment;
};

// The two shapes of a tagged row: a rule of a phrase table, `{u"key", u"text"}`
// or `{u"key", {shown, ...}, {u"text", ...}}`, and a text of a plain list,
// `u"text",`.
enum class Shape { Rule, Text };

// The text of a literal's inside: \r and \n are the line-break characters,
// a backslash before any other character stands for that character.
QString unescaped(const QString &literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        QChar c = literal[i];
        if (c == u'\\' && i + 1 < literal.size()) {
            c = literal[++i];
            if (c == u'r')
                c = u'\r';
            else if (c == u'n')
                c = u'\n';
        }
        text += c;
    }
    return text;
}

QStringList literals(const QString &list)
{
    // Not QStringLiteral: moc misreads this raw string as a macro's argument.
    static const QRegularExpression literal(QString::fromLatin1(R"r(u"((?:[^"\\]|\\.)*)")r"));
    QStringList texts;
    for (const QRegularExpressionMatch &m : literal.globalMatch(list))
        texts << unescaped(m.captured(1));
    return texts;
}

// Reads every row line of a resources file. A line that opens a row but does
// not have the row's shape is returned as an error, so a change of layout
// cannot make the reader skip rows.
QList<SourceRow> readRows(const QString &path, QStringList &errors, Shape shape = Shape::Rule)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot open %1").arg(path);
        return {};
    }
    static const QString text = QString::fromLatin1(R"r(u"(?:[^"\\]|\\.)*")r");
    static const QString comment = QStringLiteral(R"r(,\s*(?://\s*(.*?))?\s*$)r");
    static const QRegularExpression rule(
        QStringLiteral(
            R"r(^\{(%1), (?:\{((?:shown|hidden)(?:, (?:shown|hidden))*)\}, \{(%1(?:, %1)*)\}|(%1))\}%2)r")
            .arg(text, comment));
    static const QRegularExpression plain(QStringLiteral("^(%1)%2").arg(text, comment));
    const QRegularExpression &row = shape == Shape::Rule ? rule : plain;
    const QString opening = shape == Shape::Rule ? QStringLiteral("{") : QStringLiteral("u\"");
    QList<SourceRow> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        if (!line.startsWith(opening))
            continue;
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) {
            errors << QStringLiteral("line %1 is not a row: %2").arg(i + 1).arg(line);
            continue;
        }
        if (shape == Shape::Text) {
            rows.append({QString(), {}, literals(m.captured(1)), m.captured(2)});
            continue;
        }
        QList<bool> visibility;
        for (const QString &flag : m.captured(2).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            visibility << (flag == QStringLiteral("shown"));
        const QString written = m.hasCaptured(3) ? m.captured(3) : m.captured(4);
        rows.append({literals(m.captured(1)).value(0), visibility, literals(written), m.captured(5)});
    }
    return rows;
}

// What is wrong with a row's basis comment, or nothing: one tag or two
// different ones joined by "; ", each from the list below; a root analysis
// says "Talvez" in its text, a name-list sense says "listas de nomes", and
// a cross-reference is a text that is only "(v.)" and the names.
QString basisProblem(const QString &text, const QString &comment)
{
    static const QSet<QString> tags{
        QStringLiteral("Navarro"),       QStringLiteral("Navarro, place names"),
        QStringLiteral("dictionaries"),  QStringLiteral("ethnography"),
        QStringLiteral("name lists"),    QStringLiteral("popular etymology"),
        QStringLiteral("root analysis"), QStringLiteral("cross-reference"),
        QStringLiteral("fixed"),
    };
    if (comment.isEmpty())
        return QStringLiteral("no basis");
    const QStringList given = comment.split(QStringLiteral("; "));
    if (given.size() > 2)
        return QStringLiteral("more than two tags");
    if (given.size() == 2 && given[0] == given[1])
        return QStringLiteral("the same tag twice");
    for (const QString &tag : given) {
        if (!tags.contains(tag))
            return QStringLiteral("unknown tag \"%1\"").arg(tag);
    }
    if (given.contains(QStringLiteral("root analysis"))
        && !text.contains(QStringLiteral("talvez"), Qt::CaseInsensitive))
        return QStringLiteral("a root analysis that does not say \"Talvez\"");
    if (given.contains(QStringLiteral("name lists"))
        && !text.contains(QStringLiteral("listas de nomes"), Qt::CaseInsensitive))
        return QStringLiteral("a name-list sense that does not say \"listas de nomes\"");
    if (given.contains(QStringLiteral("cross-reference")) && !text.startsWith(QStringLiteral("(v.)")))
        return QStringLiteral("a cross-reference that is not a bare \"(v.)\"");
    // A text that tells the student no source has the word cannot rest on
    // an entry of the dictionary that has it.
    static const QRegularExpression unattested(
        QStringLiteral(R"r(sem registro|não registrad|não achad|não confirmad|nenhuma fonte)r"),
        QRegularExpression::CaseInsensitiveOption);
    if (given.contains(QStringLiteral("Navarro")) && text.contains(unattested))
        return QStringLiteral("a text that calls its word unattested, resting on Navarro");
    return QString();
}

QString sourcePath(const QString &file)
{
    return QStringLiteral(ZELVORIM_RESOURCES "/") + file;
}

// What the program compiled from each tagged resources file, row by row,
// without the comments: the rules of the phrase tables and the course's
// headings.
struct CompiledSource
{
    QString file;
    Shape shape;
    QList<SourceRow> rows;
};

QList<SourceRow> rowsOf(const PhraseTable &table)
{
    QList<SourceRow> rows;
    for (const PhraseRule &rule : table.rules) {
        SourceRow row{rule.key.toString(), {}, {}, {}};
        for (int i = 0; i < table.switchedCount; ++i)
            row.visibility << rule.visibility[size_t(i)];
        for (QStringView text : rule.writtenTexts())
            row.texts << text.toString();
        rows << row;
    }
    return rows;
}

// The rows of a plain list of texts.
template<class Texts>
QList<SourceRow> rowsOfTexts(const Texts &texts)
{
    QList<SourceRow> rows;
    for (QStringView text : texts)
        rows.append({QString(), {}, {text.toString()}, {}});
    return rows;
}

QList<CompiledSource> compiledSources()
{
    QList<QStringView> headings;
    for (const GrammarPart &part : GrammarCourse)
        headings << part.heading;
    return {
        {QStringLiteral("VocabularyAK.inc"), Shape::Rule, rowsOf(VocabularyAK)},
        {QStringLiteral("VocabularyLZ.inc"), Shape::Rule, rowsOf(VocabularyLZ)},
        {QStringLiteral("Numerals.inc"), Shape::Rule, rowsOf(Numerals)},
        {QStringLiteral("Prepositions.inc"), Shape::Rule, rowsOf(Prepositions)},
        {QStringLiteral("Conjunctions.inc"), Shape::Rule, rowsOf(Conjunctions)},
        {QStringLiteral("Adverbs.inc"), Shape::Rule, rowsOf(Adverbs)},
        {QStringLiteral("Prefixes.inc"), Shape::Rule, rowsOf(Prefixes)},
        {QStringLiteral("Suffixes.inc"), Shape::Rule, rowsOf(Suffixes)},
        {QStringLiteral("CourseHeadings.inc"), Shape::Text, rowsOfTexts(headings)},
        {QStringLiteral("CompositionExamples.inc"), Shape::Text, rowsOfTexts(CompositionExamples)},
        {QStringLiteral("ConjugationColumns.inc"), Shape::Text, rowsOfTexts(ConjugationColumns)},
    };
}

// The comment lines that open a file.
QStringList headerOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList header;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(QStringLiteral("//")))
            break;
        header << line;
    }
    return header;
}

} // namespace

Q_DECLARE_METATYPE(SourceRow)

class TestProvenance : public QObject
{
    Q_OBJECT

private slots:
    void everyRowNamesItsBasis_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QList<SourceRow>>("compiled");
        for (const CompiledSource &source : compiledSources())
            QTest::newRow(qPrintable(source.file))
                << sourcePath(source.file) << int(source.shape) << source.rows;
    }

    // The rows read from the source file are the compiled table, key for key,
    // flag for flag and text for text, in order, so what the basis check
    // reads is what the program shows; and each of them names its basis.
    void everyRowNamesItsBasis()
    {
        QFETCH(QString, path);
        QFETCH(int, shape);
        QFETCH(QList<SourceRow>, compiled);
        QStringList errors;
        const QList<SourceRow> rows = readRows(path, errors, Shape(shape));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(rows.size(), compiled.size());
        QStringList problems;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].key, compiled[i].key);
            QCOMPARE(rows[i].visibility, compiled[i].visibility);
            QCOMPARE(rows[i].texts, compiled[i].texts);
            const QString problem = basisProblem(rows[i].texts.join(u'\n'), rows[i].comment);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1: %2").arg(
                    rows[i].key.isEmpty() ? rows[i].texts.value(0) : rows[i].key, problem);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Every resources file opens with the same kind of header: what it holds,
    // what a row is, and the basis of its rows, either a tag on each row,
    // which the test above checks against the compiled program, or one for
    // the whole file of prose.
    void everyFileHasAHeader()
    {
        QStringList tagged;
        for (const CompiledSource &source : compiledSources())
            tagged << source.file;
        const QStringList files = QDir(QStringLiteral(ZELVORIM_RESOURCES))
                                      .entryList({QStringLiteral("*.inc")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() > tagged.size());
        static const QRegularExpression holds(QStringLiteral("^// [^ ].*: "));
        for (const QString &file : files) {
            const QString header = headerOf(sourcePath(file)).join(u'\n');
            QVERIFY2(holds.match(header).hasMatch(), qPrintable(file));
            QVERIFY2(header.contains(QStringLiteral("\n// Each row")), qPrintable(file));
            const bool rowByRow = header.contains(QStringLiteral("// Each row ends with the basis"));
            const bool wholeFile = header.contains(QStringLiteral("// Basis, one for the whole file"));
            QVERIFY2(rowByRow != wholeFile, qPrintable(file));
            QVERIFY2(rowByRow == tagged.contains(file), qPrintable(file));
        }
    }

    void basisCheck_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one tag") << R"r({u"Ara", u"Dia, tempo"}, // Navarro)r" << true;
        QTest::newRow("place names") << R"r({u"Jacuí", u"Rio dos jacus (RS)"}, // Navarro, place names)r"
                                     << true;
        QTest::newRow("two tags")
            << R"r({u"Cari", u"Peixe; popularmente, branco"}, // Navarro; popular etymology)r" << true;
        QTest::newRow("root analysis with Talvez")
            << R"r({u"X", u"Talvez de a + b"}, // root analysis)r" << true;
        QTest::newRow("name list that says so")
            << R"r({u"X", u"Nome próprio; em listas de nomes, bela"}, // name lists)r" << true;
        QTest::newRow("bare cross-reference")
            << R"r({u"Avá", u"(v.) Ava, abá"}, // cross-reference)r" << true;
        QTest::newRow("no comment") << R"r({u"Ara", u"Dia, tempo"},)r" << false;
        QTest::newRow("empty comment") << R"r({u"Ara", u"Dia, tempo"}, //)r" << false;
        QTest::newRow("unknown tag") << R"r({u"Ara", u"Dia, tempo"}, // Anchieta)r" << false;
        QTest::newRow("other letter case") << R"r({u"Ara", u"Dia, tempo"}, // navarro)r" << false;
        QTest::newRow("comma between tags") << R"r({u"Ara", u"Dia"}, // Navarro, dictionaries)r" << false;
        QTest::newRow("three tags") << R"r({u"Ara", u"Dia"}, // Navarro; dictionaries; fixed)r" << false;
        QTest::newRow("same tag twice") << R"r({u"Ara", u"Dia"}, // Navarro; Navarro)r" << false;
        QTest::newRow("root analysis stated as fact")
            << R"r({u"X", u"De a + b"}, // root analysis)r" << false;
        QTest::newRow("name list not said") << R"r({u"X", u"Bela, formosa"}, // name lists)r" << false;
        QTest::newRow("cross-reference with a sense")
            << R"r({u"X", u"Milho. (v.) Abati"}, // cross-reference)r" << false;
        QTest::newRow("unattested, resting on Navarro")
            << R"r({u"X", u"Palavra sem registro nas fontes"}, // Navarro)r" << false;
        QTest::newRow("not found, resting on Navarro")
            << R"r({u"X", u"Forma não achada nas fontes"}, // Navarro; dictionaries)r" << false;
        QTest::newRow("unconfirmed analysis, resting on Navarro")
            << R"r({u"X", u"Talvez de a + b; forma não confirmada"}, // root analysis; Navarro)r" << false;
        QTest::newRow("unattested, as a root analysis")
            << R"r({u"X", u"Talvez de a + b; forma não registrada"}, // root analysis)r" << true;
        QTest::newRow("place names may still rest on a place entry")
            << R"r({u"X", u"Rio dos carás (CE)"}, // Navarro, place names)r" << true;
    }

    // The check itself: it accepts the well-formed comments and rejects each
    // kind of bad one.
    void basisCheck()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(line.toUtf8() + '\n');
        file.close();
        QStringList errors;
        const QList<SourceRow> rows = readRows(file.fileName(), errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(basisProblem(rows[0].texts.join(u'\n'), rows[0].comment).isEmpty(), accepted);
    }

    // A line that opens a row but is not one is reported, not skipped.
    void malformedRowIsReported()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("{u\"Ara\", u\"Dia\"}, // Navarro\n{u\"Ara\" u\"Dia\"}, // Navarro\n");
        file.close();
        QStringList errors;
        const QList<SourceRow> rows = readRows(file.fileName(), errors);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].startsWith(QStringLiteral("line 2 ")));
    }
};

QTEST_GUILESS_MAIN(TestProvenance)
#include "tst_provenance.moc"
