/*
 * Checks that every text the program can show is within the Windows-1252 repertoire: the phrase
 * tables' keys and written texts, and the texts of every window after each of the grammar course's
 * eight parts. firstOutside does the checking for both tests and reports the first character
 * outside, and a third test checks firstOutside itself against characters that must pass and
 * characters that must fail.
 */
#include "Expected.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../phrases/PhraseTable.h"
#include "../windows/HomePageNotice.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// Windows-1252: ASCII, Latin-1 above 0xA0, and 27 characters in 0x80-0x9F.
bool inWindows1252(QChar c)
{
    const char16_t u = c.unicode();
    // Line breaks pass so that multi-line texts can be checked; other controls fail, as the tab
    // test below requires.
    if (u == u'\r' || u == u'\n')
        return true;
    // Printable ASCII stops before DEL, and the C1 controls 0x80-0x9F fail, so QChar(0x0081) is
    // rejected; the repertoire's characters in that range arrive as their Unicode code points (the
    // euro sign, for example), so they are looked up in the extra set.
    if ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF))
        return true;
    static const QString extra = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    return extra.contains(c);
}

// Returns an empty string when every character fits, and an empty text fits. A character above
// U+FFFF comes as two UTF-16 units, and the first of them is reported. "Ā" gives "U+0100 in "Ā"",
// padded to four hex digits.
QString firstOutside(const QString &text)
{
    for (QChar c : text) {
        if (!inWindows1252(c))
            return QStringLiteral("U+%1 in \"%2\"").arg(int(c.unicode()), 4, 16, QChar(u'0')).arg(text);
    }
    return QString();
}

// Every text a window shows: title, captions, tool tips, accessible names
// and descriptions, box contents and list entries.
QStringList textsOf(QWidget &window)
{
    QStringList texts{window.windowTitle(), window.accessibleName()};
    for (QWidget *w : window.findChildren<QWidget *>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *line = qobject_cast<QLineEdit *>(w))
            texts << line->text();
        if (auto *box = qobject_cast<QTextEdit *>(w))
            texts << box->toPlainText();
        // Every entry of the list is collected, not only the one it currently shows.
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
    }
    // Menu entries are the texts of QAction objects, which the widget loop above does not read.
    for (QAction *action : window.findChildren<QAction *>())
        texts << action->text();
    return texts;
}

} // namespace

class TestRepertoire : public QObject
{
    Q_OBJECT

private slots:
    void tableTexts()
    {
        for (const Expected::TableFacts &facts : Expected::tables) {
            for (const PhraseRule &rule : facts.table->rules) {
                // Reports from the key and from each written text are appended, so one failure
                // message names every offending text of the rule.
                QString outside = firstOutside(rule.key.toString());
                for (QStringView text : rule.writtenTexts())
                    outside += firstOutside(text.toString());
                QVERIFY2(outside.isEmpty(), qPrintable(outside));
            }
        }
    }

    void windowTexts()
    {
        FormRegistry registry;
        // The windows are created once and listed before the loop, and the same ones are read
        // again after each part is applied.
        const QList<FormWindow *> windows = TestSupport::everyInstance(registry);
        // The grammar course's texts show only as its parts are applied.
        registry.show<Form6>();
        // The home-page address is collected as well, although no widget holds it.
        QStringList texts{QString::fromUtf8(homePageAddress)};
        for (int part = 1; part <= 8; ++part) {
            CHECK(TestSupport::choosePart(registry.instance<Form6>(), part));
            for (FormWindow *window : windows)
                texts << textsOf(*window);
        }
        for (const QString &text : texts) {
            const QString outside = firstOutside(text);
            QVERIFY2(outside.isEmpty(), qPrintable(outside));
        }
        // Guards against passing with nothing checked, for example if textsOf stopped finding
        // texts.
        QVERIFY(texts.size() > 100);
    }

    void theCheckRejectsWhatIsOutside()
    {
        QVERIFY(firstOutside(QStringLiteral("Ação, ü, º, ª, ®, €, ‘x’")).isEmpty());
        QVERIFY(!firstOutside(QStringLiteral("Ā")).isEmpty());
        QVERIFY(!firstOutside(QStringLiteral("ẽ")).isEmpty());
        QVERIFY(!firstOutside(QString(QChar(0x0081))).isEmpty());
        QVERIFY(!firstOutside(QStringLiteral("\t")).isEmpty());
    }
};

ZELVORIM_TEST_MAIN(TestRepertoire)
#include "tst_repertoire.moc"
