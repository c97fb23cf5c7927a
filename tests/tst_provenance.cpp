#include "../phrases/PhraseTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>

Q_DECLARE_METATYPE(const PhraseTable *)

namespace {

// One row of a vocabulary source file as written there: the key, the text
// and the comment after the row (empty when there is none).
struct SourceRow
{
    QString key;
    QString text;
    QString comment;
};

QString unescaped(QString literal)
{
    static const QRegularExpression escape(QStringLiteral(R"r(\\(.))r"));
    return literal.replace(escape, QStringLiteral("\\1"));
}

// Reads every row line of a vocabulary source file. A line that opens a row
// but does not have the row's shape is returned as an error, so a change of
// layout cannot make the reader skip rows.
QList<SourceRow> readRows(const QString &path, QStringList &errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot open %1").arg(path);
        return {};
    }
    static const QRegularExpression row(
        QStringLiteral(R"r(^\{u"((?:[^"\\]|\\.)*)", u"((?:[^"\\]|\\.)*)"\},\s*(?://\s*(.*?))?\s*$)r"));
    QList<SourceRow> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        if (!line.startsWith(u'{'))
            continue;
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) {
            errors << QStringLiteral("line %1 is not a row: %2").arg(i + 1).arg(line);
            continue;
        }
        rows.append({unescaped(m.captured(1)), unescaped(m.captured(2)), m.captured(3)});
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

QString sourcePath(const char *file)
{
    return QStringLiteral(ZELVORIM_RESOURCES "/") + QLatin1String(file);
}

} // namespace

class TestProvenance : public QObject
{
    Q_OBJECT

private:
    void addTables()
    {
        QTest::addColumn<const PhraseTable *>("table");
        QTest::addColumn<QString>("path");
        QTest::newRow("VocabularyAK") << &VocabularyAK << sourcePath("VocabularyAK.inc");
        QTest::newRow("VocabularyLZ") << &VocabularyLZ << sourcePath("VocabularyLZ.inc");
    }

private slots:
    void everyRowNamesItsBasis_data() { addTables(); }

    // The rows read from the source file are the compiled table, key for key
    // and text for text, in order, so what the basis check reads is what the
    // program shows; and each of them names its basis.
    void everyRowNamesItsBasis()
    {
        QFETCH(const PhraseTable *, table);
        QFETCH(QString, path);
        QStringList errors;
        const QList<SourceRow> rows = readRows(path, errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(rows.size(), qsizetype(table->rules.size()));
        QStringList problems;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const PhraseRule &rule = table->rules[size_t(i)];
            QCOMPARE(rows[i].key, rule.key.toString());
            QCOMPARE(rows[i].text, rule.texts[0].toString());
            const QString problem = basisProblem(rows[i].text, rows[i].comment);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1: %2").arg(rows[i].key, problem);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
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
        QCOMPARE(basisProblem(rows[0].text, rows[0].comment).isEmpty(), accepted);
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
