#include "Expected.h"

#include "../phrases/Course.h"

#include <QTest>

// The grammar course as data, read without a window: what each part sets.
class TestCourse : public QObject
{
    Q_OBJECT

private slots:
    void everyPart_data()
    {
        QTest::addColumn<int>("number");
        for (int number = 1; number <= int(std::size(Expected::grammarParts)); ++number)
            QTest::addRow("part %d", number) << number;
    }

    void everyPart()
    {
        QFETCH(int, number);
        const Expected::GrammarPart &expected = Expected::grammarParts[number - 1];
        // The companion windows in the order the expectations number them.
        const Companion companions[] = {Companion::Examples, Companion::Conjugation, Companion::Particles,
                                        Companion::Affixes};
        QCOMPARE(GrammarCourse.size(), std::size(Expected::grammarParts));
        const GrammarPart &part = GrammarCourse.at(size_t(number - 1));
        QCOMPARE(part.number, number);
        QCOMPARE(part.heading.toString(), QString::fromUtf16(expected.heading));
        QCOMPARE(part.companion, expected.companion < 0 ? Companion::None : companions[expected.companion]);
        QCOMPARE(part.previousEnabled, expected.previous);
        QCOMPARE(part.nextEnabled, expected.next);
        const QString beginning = QString::fromUtf16(expected.beginning);
        QVERIFY2(part.body.startsWith(beginning), qPrintable(part.body.left(40).toString()));
        // Only part 8 has no text: its content is the prefixes and suffixes window.
        QCOMPARE(part.body.isEmpty(), beginning.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCourse)
#include "tst_course.moc"
