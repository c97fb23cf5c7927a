#include "Expected.h"

#include "../phrases/Course.h"

#include <QTest>

Q_DECLARE_METATYPE(Companion)

// The grammar course as data, read without a window: what each part sets.
class TestCourse : public QObject
{
    Q_OBJECT

private slots:
    void everyPart_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<Companion>("companion");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("beginning");
        // The companion windows in the order the expectations number them.
        const Companion companions[] = {Companion::Examples, Companion::Conjugation, Companion::Particles,
                                        Companion::Affixes};
        int number = 0;
        for (const Expected::GrammarPart &part : Expected::grammarParts) {
            ++number;
            const Companion companion = part.companion < 0 ? Companion::None : companions[part.companion];
            QTest::addRow("part %d", number)
                << number << QString::fromUtf16(part.heading) << companion << part.previous << part.next
                << QString::fromUtf16(part.beginning);
        }
    }

    void everyPart()
    {
        QFETCH(int, number);
        QFETCH(QString, heading);
        QFETCH(Companion, companion);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QFETCH(QString, beginning);
        QCOMPARE(GrammarCourse.size(), size_t(8));
        const GrammarPart &part = GrammarCourse.at(size_t(number - 1));
        QCOMPARE(part.number, number);
        QCOMPARE(part.heading.toString(), heading);
        QCOMPARE(part.companion, companion);
        QCOMPARE(part.previousEnabled, previous);
        QCOMPARE(part.nextEnabled, next);
        QVERIFY2(part.body.startsWith(beginning), qPrintable(part.body.left(40).toString()));
        // Only part 8 has no text: its content is the prefixes and suffixes window.
        QCOMPARE(part.body.isEmpty(), beginning.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCourse)
#include "tst_course.moc"
