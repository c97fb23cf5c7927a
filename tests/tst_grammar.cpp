/*
 * Tests the grammar window and the companion windows it opens, driving them through real key and
 * mouse events. Each test gets a registry and an opened grammar window from TestSupport::startWith
 * in init, and TestSupport::stop tears them down in cleanup. step() is the usual way to apply a
 * part: it gives the keyboard back to the grammar window, sends Alt+key and waits until the
 * expected option is checked. The data-driven part tests share partColumns, which builds one row
 * per entry of Expected::grammarParts, and expectPart checks the window against the current row.
 * Other tests check the companions' captions, lookups, focus and accessible names.
 */
#include "Expected.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../app/TextBox.h"
#include "../windows/Form12.h"
#include "../windows/Form6.h"
#include "../windows/Form7.h"
#include "../windows/Form8.h"
#include "../windows/Form9.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using Expected::particleBoxes;
using Expected::portugueseColumn;
using Expected::tupiColumn;
using TestSupport::activate;
using TestSupport::chooseByMouse;
using TestSupport::companions;
using TestSupport::Window;

namespace {

// The lines a word-wrapping label makes of its caption: its own font, its
// own width, breaks at spaces (runs of spaces hang at the end of a line).
QStringList wrappedLines(const QLabel *label)
{
    // The label's wrapping is laid out again with QTextLayout in the label's font, and each line
    // is given the width of contentsRect, so margins are left out and the result follows the
    // label's size at the time of the call.
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // createLine returns an invalid line once the text is used up, which ends the loop; an empty
    // caption gives no lines at all.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before textStart and textLength are read, because setting it is
        // what decides where the line breaks.
        line.setLineWidth(label->contentsRect().width());
        // Each slice is taken straight from the caption, so spaces hanging at the end of a line
        // stay in that line's string.
        lines << text.mid(line.textStart(), line.textLength());
    }
    // endLayout closes the beginLayout above; the strings collected in the loop are already copies
    // of the text, so the layout can be dropped.
    layout.endLayout();
    return lines;
}

} // namespace

// The grammar course and its four companion windows, driven through real key
// and mouse events.
class TestGrammar : public QObject
{
    Q_OBJECT

    FormRegistry *registry = nullptr;
    // Set by init through TestSupport::startWith; closeBoxStartsAfresh points it at the new
    // grammar window after the old one is closed.
    Form6 *g = nullptr;

    // Alt+key, delivered where the keyboard is.
    static void alt(Qt::Key pressed) { TestSupport::key(pressed, Qt::AltModifier); }

    // The part whose button is checked; 0 for none, -1 for more than one.
    int selectedPart() const
    {
        // k numbers the options from 1 in the order partOptions gives them. The first checked
        // option sets selected to its number, a second one turns it to -1, and -1 stays -1 after
        // that. For example, with options 3 and 5 checked the result goes 3, then -1; with none
        // checked it stays 0.
        int selected = 0, k = 0;
        for (const QRadioButton *option : TestSupport::partOptions(*g)) {
            ++k;
            if (option->isChecked())
                selected = selected ? -1 : k;
        }
        return selected;
    }

    // Alt+key in the grammar window, waiting for the button's click. The
    // offscreen platform activates every window it shows, even one shown
    // without activation, as the companions are; on a desktop the keyboard
    // stays in the grammar window, so give it back first.
    void step(Qt::Key key, int expectedPart)
    {
        // The grammar window must be active before the key is sent, or the Alt+key would reach
        // whichever companion took the keyboard.
        CHECK(activate(g));
        alt(key);
        // The comparison is retried until it holds or times out, so a step returns only once the
        // part has been applied, and the next key press never overtakes it.
        QTRY_COMPARE(selectedPart(), expectedPart);
    }

    // The companions that are up, by class name.
    QStringList visibleCompanions() const
    {
        QStringList shown;
        for (const Window &companion : companions) {
            // A companion that has not been created yet gives a null window and counts as not
            // shown.
            if (const FormWindow *window = companion.existing(*registry); window && window->isVisible())
                shown << companion.name();
        }
        return shown;
    }

    // One entry for each companion, in the order of companions, with null where the registry has
    // not created that window; firstOpeningShowsPart1 relies on this to see that every one exists.
    QList<FormWindow *> companionInstances() const
    {
        QList<FormWindow *> instances;
        for (const Window &companion : companions)
            instances << companion.existing(*registry);
        return instances;
    }

    // Shared data for stepping and choosingAPartDirectly. Row k is the k-th entry of
    // Expected::grammarParts, counted from 1 to match selectedPart. A negative companion index
    // means the part shows none and becomes an empty string, which expectPart turns into an empty
    // list.
    static void partColumns()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("companion");
        QTest::addColumn<QString>("beginning");
        int k = 0;
        for (const Expected::GrammarPart &part : Expected::grammarParts) {
            ++k;
            // Rows are named by the part number alone, so a failure reports "stepping(3)" and the
            // like.
            QTest::addRow("%d", k) << k << QString::fromUtf16(part.heading) << part.previous << part.next
                                   << (part.companion < 0 ? QString()
                                                          : companions[size_t(part.companion)].name())
                                   << QString::fromUtf16(part.beginning);
        }
    }

    // Checks the applied part against the current data row: the selection, the heading and whether
    // it fits, which of Anterior and Próximo is enabled, exactly which companion is up, and the
    // start of the body text, which must also be scrolled to the top with the cursor at position
    // 0.
    void expectPart()
    {
        QFETCH(int, k);
        QFETCH(QString, heading);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QFETCH(QString, companion);
        QFETCH(QString, beginning);
        QCOMPARE(selectedPart(), k);
        QCOMPARE(g->Label1->text(), heading);
        CHECK(TestSupport::verifyCaptionFits(*g->Label1));
        QCOMPARE(g->Command1->isEnabled(), previous);
        QCOMPARE(g->Command2->isEnabled(), next);
        QCOMPARE(visibleCompanions(), companion.isEmpty() ? QStringList{} : QStringList{companion});
        const QString body = g->Text1->text();
        QVERIFY2(body.startsWith(beginning), qPrintable(body.left(40)));
        // This holds both ways: part 8 has an empty body, and every other part has text.
        QCOMPARE(body.isEmpty(), k == 8);
        QCOMPARE(g->Text1->verticalScrollBar()->value(), 0);
        QCOMPARE(g->Text1->textCursor().position(), 0);
    }

private slots:
    // Each test starts from an opened grammar window with a registry of its own, so state set by
    // one test does not carry into the next.
    void init() { TestSupport::startWith(registry, g); }

    // g is cleared with the registry, so no test can reach a grammar window left over from the one
    // before.
    void cleanup()
    {
        TestSupport::stop(registry);
        g = nullptr;
    }

    // Uses a registry of its own so the window is seen just as it is created, before any part is
    // applied; startWith's window has already applied part 1, which would hide these defaults.
    void designState()
    {
        FormRegistry fresh;
        Form6 &created = fresh.instance<Form6>();
        QCOMPARE(created.windowTitle(), QStringLiteral("Gramática"));
        for (QRadioButton *option : created.client()->findChildren<QRadioButton *>())
            QVERIFY(!option->isChecked());
        QVERIFY(created.Command1->isEnabled() && created.Command2->isEnabled());
        QCOMPARE(created.Label1->text(), QStringLiteral("FUNDAMENTOS"));
        QVERIFY(created.Text1->text().isEmpty());
        // Creating the grammar window by itself creates neither the examples nor the prefixes and
        // suffixes window; only applying a part does.
        QVERIFY(!fresh.existing<Form7>() && !fresh.existing<Form12>());

        // Eight options followed by the three commands; buttons.mid(8) below takes only the
        // commands, since the options carry no tooltips in this check.
        const QList<QAbstractButton *> buttons{created.Option1,  created.Option2, created.Option3,
                                               created.Option4,  created.Option5, created.Option6,
                                               created.Option7,  created.Option8, created.Command1,
                                               created.Command2, created.Command3};
        QStringList captions, tips;
        for (QAbstractButton *button : buttons)
            captions << button->text();
        for (QAbstractButton *button : buttons.mid(8))
            tips << button->toolTip();
        // The & in each caption makes the mnemonic that step relies on: Alt+1 to Alt+8 for the
        // parts, Alt+A, Alt+P and Alt+O for the commands.
        QCOMPARE(captions,
                 (QStringList{"&1ª Parte", "&2ª Parte", "&3ª Parte", "&4ª Parte", "&5ª Parte", "&6ª Parte",
                              "&7ª Parte", "&8ª Parte", "&Anterior", "&Próximo", "&OK"}));
        QCOMPARE(tips, (QStringList{"Volta", "Adiante", "OK"}));
        QCOMPARE(created.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(created.Label1->textFormat(), Qt::PlainText);
        QVERIFY(created.Text1->isReadOnly());
        QCOMPARE(created.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Opening the window through startWith applies part 1: option 1 checked and focused, Anterior
    // disabled, and the first part's body shown.
    void firstOpeningShowsPart1()
    {
        QCOMPARE(selectedPart(), 1);
        QCOMPARE(QApplication::focusWidget(), g->Option1);
        QVERIFY(!g->Command1->isEnabled());
        QVERIFY(g->Text1->text().startsWith(QStringLiteral("A maioria das palavras tupis")));
        // Applying part 1 hides all four companions, creating them hidden.
        for (FormWindow *companion : companionInstances()) {
            QVERIFY(companion);
            QVERIFY(!companion->isVisible());
        }
    }

    // Each row lists focus names starting from the focus after activation and ending back at the
    // same option, which shows that Tab wraps around the window.
    void tabOrder_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("visited");
        // Tab passes over the options that are not selected, and over
        // Anterior where it is disabled.
        QTest::newRow("part 1") << 1 << QStringList{"Option1", "Text1", "Command2", "Command3", "Option1"};
        QTest::newRow("part 6") << 6 << QStringList{"Option6",  "Text1",    "Command1",
                                                    "Command2", "Command3", "Option6"};
        QTest::newRow("part 7") << 7 << QStringList{"Option7",  "Text1",    "Command1",
                                                    "Command2", "Command3", "Option7"};
    }

    // Presses Tab until as many focus names have been collected as the row expects, then checks
    // that the order matches and that Tab changed no part.
    void tabOrder()
    {
        QFETCH(int, k);
        QFETCH(QStringList, visited);
        // Part 1 is already applied when the test starts, so only the other rows need a step.
        if (k != 1)
            CHECK(step(Qt::Key(Qt::Key_0 + k), k));
        CHECK(activate(g));
        QStringList names{QApplication::focusWidget()->objectName()};
        while (names.size() < visited.size()) {
            TestSupport::key(Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(names, visited);
        QCOMPARE(selectedPart(), k);
    }

    // Each part is reached by Próximo presses from part 1, one part a press,
    // and again by Anterior presses on the way back from part 8.
    void stepping_data() { partColumns(); }

    // For part 3, say, two Alt+P presses reach parts 2 and 3 and the part is checked; five more
    // reach part 8, where Próximo must be disabled; then five Alt+A presses come back down through
    // 7, 6, 5 and 4 to 3, and the part is checked again.
    void stepping()
    {
        QFETCH(int, k);
        for (int at = 1; at < k; ++at)
            CHECK(step(Qt::Key_P, at + 1));
        CHECK(expectPart());
        for (int at = k; at < 8; ++at)
            CHECK(step(Qt::Key_P, at + 1));
        QVERIFY(!g->Command2->isEnabled());
        for (int at = 8; at > k; --at)
            CHECK(step(Qt::Key_A, at - 1));
        CHECK(expectPart());
    }

    // A screen reader hears each part's heading as the part is applied. With
    // the focus on the part's own option (Alt+digit), the option carries the
    // heading as its description; with the focus elsewhere (Alt+P), the
    // window shows it for an instant as a notification, which is never seen.
    void headingIsHeard()
    {
        // Right after opening, the focus is on option 1, so the heading of part 1 is on that
        // option.
        QAccessibleInterface *first = QAccessible::queryAccessibleInterface(g->Option1);
        QCOMPARE(first->text(QAccessible::Description), QStringLiteral("FUNDAMENTOS"));

        CHECK(step(Qt::Key_6, 6));
        QAccessibleInterface *sixth = QAccessible::queryAccessibleInterface(g->Option6);
        QCOMPARE(sixth->text(QAccessible::Description), QStringLiteral("VERBOS"));
        // The description leaves option 1 once another part is applied, so only the current option
        // carries a heading.
        QCOMPARE(first->text(QAccessible::Description), QString());

        // Alt+P presses Próximo, so the focus is not on option 7, and the heading can only be
        // heard through the announcement widget.
        CHECK(step(Qt::Key_P, 7));
        QVERIFY(QApplication::focusWidget() != g->Option7);
        // Only direct children of the window are searched, so a widget with the same name inside
        // the client area would not count.
        auto *notice = g->findChild<QWidget *>(QStringLiteral("Announcement"), Qt::FindDirectChildrenOnly);
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(heard->role(), QAccessible::Notification);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("PREPOSIÇÕES, CONJUNÇÕES e ADVÉRBIOS"));
    }

    // Alt+k from part 8 applies part k in full: Alt+3 hides the prefixes
    // and suffixes window and shows the examples.
    void choosingAPartDirectly_data() { partColumns(); }

    // Starting from part 8 means every part, its companion included, is applied coming from
    // another part. For k = 8 the second step finds option 8 already checked, so it passes at
    // once, and expectPart checks the window as it stands.
    void choosingAPartDirectly()
    {
        QFETCH(int, k);
        CHECK(step(Qt::Key_8, 8));
        CHECK(step(Qt::Key(Qt::Key_0 + k), k));
        CHECK(expectPart());
    }

    // The companions open beside the grammar window without taking the
    // keyboard from it; each keeps its own first focus for when the user
    // goes there.
    void companionsShowWithoutActivating_data()
    {
        // Each row is named after the companion class, and k is the part that shows that
        // companion; focused is the object name the companion's own focus must have.
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Form7") << 3 << "Command1";
        QTest::newRow("Form8") << 5 << "Text1";
        QTest::newRow("Form9") << 7 << "Command1";
        QTest::newRow("Form12") << 8 << "Combo1";
    }

    void companionsShowWithoutActivating()
    {
        QFETCH(int, k);
        QFETCH(QString, focused);
        CHECK(step(Qt::Key(Qt::Key_0 + k), k));
        const QStringList shown = visibleCompanions();
        // Exactly one companion is up for each of these parts, so the loop below finds one visible
        // window and no other.
        QCOMPARE(shown.size(), 1);
        FormWindow *companion = nullptr;
        // If more than one were visible this would keep the last, but the size check above rules
        // that out.
        for (FormWindow *window : companionInstances()) {
            if (window->isVisible())
                companion = window;
        }
        // The attribute is what keeps a showing companion from taking the keyboard; its
        // focusWidget still records where the focus will land once the user goes there.
        QVERIFY(companion->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(companion->focusWidget());
        QCOMPARE(companion->focusWidget()->objectName(), focused);
    }

    // Ctrl+End scrolls Text1 away from the top, so scrolled > 0 shows a position that a fresh
    // apply would reset to 0. Alt+O hides the grammar window but leaves the examples up; Alt+J is
    // the examples window's Fechar &Janela.
    void okKeepsThePart()
    {
        CHECK(step(Qt::Key_3, 3));
        Form7 *examples = registry->existing<Form7>();
        CHECK(activate(g));
        g->Text1->setFocus();
        QTest::keyClick(g->Text1, Qt::Key_End, Qt::ControlModifier);
        const int scrolled = g->Text1->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        alt(Qt::Key_O);
        QTRY_VERIFY(!g->isVisible());
        QVERIFY(examples->isVisible());

        // Put the examples away; reopening the grammar window applies nothing.
        CHECK(activate(examples));
        alt(Qt::Key_J);
        QTRY_VERIFY(!examples->isVisible());
        // Showing again has to reuse the same instance and apply no part: the same part, scroll
        // position and focus, and the examples stay hidden, where applying part 3 would have shown
        // them.
        registry->show<Form6>();
        QVERIFY(QTest::qWaitForWindowActive(g));
        QCOMPARE(&registry->instance<Form6>(), g);
        QCOMPARE(selectedPart(), 3);
        QCOMPARE(g->Text1->verticalScrollBar()->value(), scrolled);
        QCOMPARE(QApplication::focusWidget(), g->Text1);
        QVERIFY(!examples->isVisible());
    }

    // The close box destroys the grammar window, as existing returning null shows, while the
    // examples window it opened stays up.
    void closeBoxStartsAfresh()
    {
        CHECK(step(Qt::Key_3, 3));
        g->close();
        QVERIFY(!registry->existing<Form6>());
        QVERIFY(registry->existing<Form7>()->isVisible());
        // The window shown here is a new instance, so g has to be pointed at it before waiting on
        // it; opening it applies part 1 again, which hides the examples.
        registry->show<Form6>();
        g = &registry->instance<Form6>();
        QVERIFY(QTest::qWaitForWindowActive(g));
        QCOMPARE(selectedPart(), 1);
        QCOMPARE(visibleCompanions(), QStringList{});
    }

    // Picks entry 11 of the adverbs list and appends "!" to the conjunctions box, so both boxes
    // differ from their defaults before the window is closed and destroyed.
    void closedCompanionComesBackFresh()
    {
        CHECK(step(Qt::Key_7, 7));
        Form9 *lookups = registry->existing<Form9>();
        CHECK(chooseByMouse(lookups->Combo3, 11));
        QTest::mouseClick(lookups->Text5, Qt::LeftButton);
        QTest::keyClick(lookups->Text5, Qt::Key_End);
        QTest::keyClicks(lookups->Text5, "!");
        QCOMPARE(lookups->Text6->text(), QStringLiteral("Amanhã de manhã"));
        QCOMPARE(lookups->Text5->text(), QStringLiteral("Se, como, porque, quando!"));
        lookups->close();
        QVERIFY(!registry->existing<Form9>());

        // Part 8 hides every companion but its own, so applying it makes the registry create a new
        // lookups window, hidden; part 7 then shows that same new window with its defaults,
        // particleBoxes[1] and particleBoxes[2] for Text5 and Text6.
        CHECK(step(Qt::Key_8, 8));
        Form9 *fresh = registry->existing<Form9>();
        QVERIFY(fresh && !fresh->isVisible());
        CHECK(step(Qt::Key_7, 7));
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->Combo3->currentText(), QStringLiteral("Ecatú"));
        QCOMPARE(fresh->Text5->text(), particleBoxes[1]);
        QCOMPARE(fresh->Text6->text(), particleBoxes[2]);
    }

    // Closing the examples with Fechar Janela only hides them and leaves part 3 selected; going to
    // part 4 and back to 3 shows the same instance again.
    void examplesWindow()
    {
        CHECK(step(Qt::Key_3, 3));
        Form7 *examples = registry->existing<Form7>();
        QCOMPARE(examples->windowTitle(), QStringLiteral("Exemplos"));
        QCOMPARE(examples->Command1->text(), QStringLiteral("Fechar &Janela"));
        QCOMPARE(examples->Command1->toolTip(), QStringLiteral("Fechar Janela"));
        CHECK(activate(examples));
        alt(Qt::Key_J);
        QTRY_VERIFY(!examples->isVisible());
        QCOMPARE(selectedPart(), 3);
        CHECK(step(Qt::Key_4, 4));
        CHECK(step(Qt::Key_3, 3));
        QCOMPARE(registry->existing<Form7>(), examples);
        QVERIFY(examples->isVisible());
    }

    // The runs of spaces are part of the captions and push the later examples onto lines of their
    // own; lineStarts gives how each expected line must begin, and for Label5 only the first line
    // is pinned down.
    void examplesCaptions_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QStringList>("lineStarts");
        const QString s20(20, u' '), s30(30, u' '), s12(12, u' '), s19(19, u' '), s47(47, u' '), s7(7, u' ');
        QTest::newRow("Label1") << 1 << "Algumas regras para composição de palavras" << true
                                << QStringList{"Algumas regras"};
        QTest::newRow("Label2") << 2
                                << "1.  Itá+Piranga=Itapiranga=Pedra vermelha (Houve Justaposição) "
                                   "Ybaca+Oby=Ybacoby=Céu azul (Caiu a última vogal) "
                                   "Ybaca+Piranga=Ybapiranga=Céu vermelho (Caiu a última sílaba)"
                                << true << QStringList{"1.  Itá+Piranga", "Ybaca+Oby", "Ybaca+Piranga"};
        QTest::newRow("Label3") << 3
                                << "2." + s20 + "Tupãoca ou Tupanaroca = Casa de deus" + s30
                                       + "Jaguaressá = Olho de onça, isto é, Jaguara = Onça e Essá = Olho"
                                       + s12 + "Abapy = Pé de homem, isto é, Aba = homem, índio, e Py = pé"
                                << false << QStringList{"2." + s20 + "Tupãoca", "Jaguaressá", "Abapy"};
        QTest::newRow("Label4") << 4
                                << " 3." + s19 + "Guirá + Tinga = Guiratinga = Pássaro branco" + s47
                                       + "Pirá + Juba = Pirajuba= Peixe amarelo"
                                << false << QStringList{" 3." + s19 + "Guirá", "Pirá + Juba"};
        QTest::newRow("Label5")
            << 5
            << s7
                   + "A língua tupi é aglutinante e não flexiona em gênero e número. Não há "
                     "artigos. Para se designar o gênero utiliza-se Mena = Macho e Cunhã = "
                     "Fêmea. Para o plural utiliza-se os sufixos Etá e Tyba (muitos) e "
                     "(grande quantidade)."
            << false << QStringList{s7 + "A língua"};
    }

    // Every numbered example begins a line of its own, and every line fits
    // in the label.
    void examplesCaptions()
    {
        QFETCH(int, label);
        QFETCH(QString, caption);
        QFETCH(bool, centred);
        QFETCH(QStringList, lineStarts);
        // The lengths are checked against the data before the window, so a slip in a caption fails
        // here. For Label1, "Algumas regras para composição de palavras" has 42 UTF-16 units,
        // since ç and ã are one unit each.
        const QList<int> lengths{42, 172, 221, 149, 231};
        QCOMPARE(caption.size(), lengths[label - 1]);
        // instance creates the examples window if needed without showing it; layout and captions
        // are checked on the window as created.
        Form7 &examples = registry->instance<Form7>();
        const QLabel *shown = QList<QLabel *>{examples.Label1, examples.Label2, examples.Label3,
                                              examples.Label4, examples.Label5}[label - 1];
        QCOMPARE(shown->text(), caption);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY(shown->wordWrap());
        QCOMPARE(shown->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);

        const QStringList lines = wrappedLines(shown);
        // Label5 is one paragraph, so its line count is only bounded to between 3 and 5; the
        // numbered labels must break into exactly one line for each example.
        if (label != 5)
            QCOMPARE(lines.size(), lineStarts.size());
        else
            QVERIFY2(lines.size() >= 3 && lines.size() <= 5, qPrintable(lines.join('|')));
        for (qsizetype i = 0; i < lineStarts.size(); ++i)
            QVERIFY2(lines[i].startsWith(lineStarts[i]), qPrintable(lines.join('|')));
        // The lines stacked at the font's line spacing have to fit the contents height, so no line
        // is cut off at the bottom of the label.
        QVERIFY(lines.size() * QFontMetrics(shown->font()).lineSpacing() <= shown->contentsRect().height());
    }

    // Part 5 shows the conjugation example; both columns hold the expected texts, have no vertical
    // scroll bar, and centre every block of their documents.
    void conjugationWindow()
    {
        CHECK(step(Qt::Key_5, 5));
        Form8 *example = registry->existing<Form8>();
        QCOMPARE(example->windowTitle(), QStringLiteral("Exemplo"));
        QCOMPARE(example->Text1->text(), portugueseColumn);
        QCOMPARE(example->Text2->text(), tupiColumn);
        for (TextBox *column : {example->Text1, example->Text2}) {
            QCOMPARE(column->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            for (QTextBlock b = column->document()->begin(); b.isValid(); b = b.next())
                QCOMPARE(b.blockFormat().alignment(), Qt::AlignHCenter);
        }

        // The Portuguese column takes no typing, but its text can be selected.
        CHECK(activate(example));
        // Typing and Backspace leave the Portuguese column as it was, and Ctrl+A can still select
        // its text.
        QTest::mouseClick(example->Text1->viewport(), Qt::LeftButton);
        QTest::keyClicks(example->Text1, "xyz");
        QTest::keyClick(example->Text1, Qt::Key_Backspace);
        QCOMPARE(example->Text1->text(), portugueseColumn);
        QTest::keyClick(example->Text1, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(example->Text1->textCursor().hasSelection());

        // The Tupi column's edit lasts through hiding and showing.
        QTest::mouseClick(example->Text2->viewport(), Qt::LeftButton);
        // Ctrl+End puts the cursor after the last character, so "Ore!" is appended to the Tupi
        // column.
        QTest::keyClick(example->Text2, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(example->Text2, "Ore!");
        const QString edited = tupiColumn + QStringLiteral("Ore!");
        QCOMPARE(example->Text2->text(), edited);
        // The edit has to last through hiding by part 6, through the window's own Alt+O, and
        // through part 4, with the same instance coming back each time.
        CHECK(step(Qt::Key_6, 6));
        QVERIFY(!example->isVisible());
        CHECK(step(Qt::Key_5, 5));
        QVERIFY(example->isVisible());
        CHECK(activate(example));
        alt(Qt::Key_O);
        QTRY_VERIFY(!example->isVisible());
        CHECK(step(Qt::Key_4, 4));
        CHECK(step(Qt::Key_5, 5));
        QCOMPARE(registry->existing<Form8>(), example);
        QCOMPARE(example->Text2->text(), edited);

        // Closed with its close box, it comes back with its own lines.
        example->close();
        // After its close box, parts 6 and 5 make the registry build a new example window, which
        // shows the unedited Tupi column.
        CHECK(step(Qt::Key_6, 6));
        CHECK(step(Qt::Key_5, 5));
        QVERIFY(registry->existing<Form8>()->isVisible());
        QCOMPARE(registry->existing<Form8>()->Text2->text(), tupiColumn);
    }

    // The lookups window is checked as created, before it is shown: a dialog, each list at its
    // first entry, and the three boxes holding particleBoxes in the order Text2, Text5, Text6.
    void prepositionsWindowAtCreation()
    {
        Form9 &lookups = registry->instance<Form9>();
        QCOMPARE(lookups.windowTitle(), QStringLiteral("Preposições, Conjunções e Advérbios"));
        QVERIFY(lookups.windowFlags().testFlag(Qt::Dialog));
        QCOMPARE(lookups.Combo1->currentText(), QStringLiteral("Mo, Bo"));
        QCOMPARE(lookups.Combo2->currentText(), QStringLiteral("Saê, Reme, Mahy"));
        QCOMPARE(lookups.Combo3->currentText(), QStringLiteral("Ecatú"));
        QCOMPARE((QStringList{lookups.Text2->text(), lookups.Text5->text(), lookups.Text6->text()}),
                 QStringList(particleBoxes.begin(), particleBoxes.end()));
        // Text2 is read-only while Text5 and Text6 take typing, which is why typing "xyz" below
        // leaves Text2 as it was.
        QVERIFY(lookups.Text2->isReadOnly());
        QVERIFY(!lookups.Text5->isReadOnly() && !lookups.Text6->isReadOnly());
        QStringList captions;
        for (const QLabel *label :
             {lookups.Label1, lookups.Label2, lookups.Label3, lookups.Label4, lookups.Label5, lookups.Label6,
              lookups.Label7, lookups.Label8, lookups.Label9})
            captions << label->text();
        QCOMPARE(captions, (QStringList{"Preposições", "Conjunções", "Advérbios", "Tupi", "Português", "Tupi",
                                        "Português", "Tupi", "Português"}));
        QCOMPARE(lookups.Command1->text(), QStringLiteral("&OK"));

        registry->show<Form9>();
        // On showing, the focus starts on OK.
        QCOMPARE(lookups.focusWidget(), lookups.Command1);
        CHECK(activate(&lookups));
        QTest::mouseClick(lookups.Text2, Qt::LeftButton);
        QTest::keyClicks(lookups.Text2, "xyz");
        QCOMPARE(lookups.Text2->text(), particleBoxes[0]);
    }

    // list 1 to 3 stands for Combo1 to Combo3, and index is the entry's row in that list; key is
    // the entry's text and meaning is what its box must then show.
    void prepositionsLookups_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("meaning");
        // clang-format off
        QTest::newRow("Cori coeme") << 3 << 11 << "Cori coeme" << "Amanhã de manhã";
        QTest::newRow("Cori") << 3 << 10 << "Cori" << "Hoje, logo mais";
        QTest::newRow("Umá") << 3 << 6 << "Umá" << "Onde";
        QTest::newRow("Umã") << 3 << 9 << "Umã" << "Já";
        QTest::newRow("Anhê") << 2 << 5 << "Anhê" << "Pois, assim é";
        QTest::newRow("Supi, Upi, Rupi") << 1 << 6 << "Supi, Upi, Rupi" << "Como, com, segundo, conforme";
        QTest::newRow("Riré, Roiré, Ré, Iré") << 1 << 10 << "Riré, Roiré, Ré, Iré" << "Depois de, em seguida";
        // clang-format on
    }

    // A choice writes its own list's box and no other.
    void prepositionsLookups()
    {
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, meaning);
        registry->show<Form9>();
        Form9 &lookups = registry->instance<Form9>();
        const QList<PickList *> lists{lookups.Combo1, lookups.Combo2, lookups.Combo3};
        const QList<ResultLine *> boxes{lookups.Text2, lookups.Text5, lookups.Text6};
        QStringList expected(particleBoxes.begin(), particleBoxes.end());
        // Only the chosen list's box is expected to change; the other two keep their defaults, so
        // a lookup that wrote the wrong box would fail here.
        expected[list - 1] = meaning;
        CHECK(chooseByMouse(lists[list - 1], index));
        QCOMPARE(lists[list - 1]->currentText(), key);
        QCOMPARE((QStringList{boxes[0]->text(), boxes[1]->text(), boxes[2]->text()}), expected);
    }

    // Typing an entry's exact text and pressing Return selects nothing: Text6 keeps its default,
    // and the list still holds 17 entries afterwards.
    void typingAKeyLooksNothingUp()
    {
        registry->show<Form9>();
        Form9 &lookups = registry->instance<Form9>();
        CHECK(activate(&lookups));
        QTest::mouseClick(lookups.Combo3->lineEdit(), Qt::LeftButton);
        lookups.Combo3->lineEdit()->selectAll();
        QTest::keyClicks(lookups.Combo3->lineEdit(), "Cori coeme");
        QTest::keyClick(lookups.Combo3->lineEdit(), Qt::Key_Return);
        QTest::mouseClick(lookups.Text6, Qt::LeftButton);
        QCOMPARE(lookups.Combo3->currentText(), QStringLiteral("Cori coeme"));
        QCOMPARE(lookups.Text6->text(), particleBoxes[2]);
        QCOMPARE(lookups.Combo3->count(), 17);
        // What the user typed into an editable box stays until a choice.
        QTest::keyClicks(lookups.Text6, " demais");
        // Text typed into an editable box stays until a choice from the list writes over it;
        // choosing entry 14 replaces the whole text.
        QCOMPARE(lookups.Text6->text(), QStringLiteral("Bem demais"));
        CHECK(chooseByMouse(lookups.Combo3, 14));
        QCOMPARE(lookups.Text6->text(), QStringLiteral("Demais"));
    }

    // Even with neither option checked, the prefixes list is up and the suffixes list is hidden;
    // all four boxes are shown, empty and editable, and the focus starts on Combo1.
    void affixesWindowAtCreation()
    {
        Form12 &affixes = registry->instance<Form12>();
        QCOMPARE(affixes.windowTitle(), QStringLiteral("Prefixos e Sufixos"));
        QCOMPARE(affixes.Option1->text(), QStringLiteral("Prefixos"));
        QCOMPARE(affixes.Option2->text(), QStringLiteral("Sufixos"));
        QCOMPARE(affixes.Command1->text(), QStringLiteral("&OK"));
        registry->show<Form12>();
        QVERIFY(!affixes.Option1->isChecked() && !affixes.Option2->isChecked());
        QVERIFY(affixes.Combo1->isVisible() && !affixes.Combo2->isVisible());
        QCOMPARE(affixes.Combo1->currentText(), QStringLiteral("Mo, Mbo"));
        QCOMPARE(affixes.Combo2->currentText(), QStringLiteral("Sara, Ara"));
        for (ResultLine *box : {affixes.Text1, affixes.Text2, affixes.Text3, affixes.Text4}) {
            QVERIFY(box->isVisible());
            QVERIFY(box->text().isEmpty());
            QVERIFY(!box->isReadOnly());
        }
        QCOMPARE(affixes.focusWidget(), affixes.Combo1);
    }

    // Each choice is P or S for the prefixes or suffixes list, followed by the entry's index, so
    // "S0" means the first suffix. shown covers Text2 to Text4 only, and texts covers all four
    // boxes.
    void affixesLookups_data()
    {
        QTest::addColumn<QStringList>("choices"); // "P" or "S" (list) and the entry's index
        QTest::addColumn<QList<bool>>("shown"); // Text2, Text3, Text4
        QTest::addColumn<QStringList>("texts"); // Text1 … Text4
        const QStringList ts{
            "Obá = Rosto; Tobá = Rosto de gente", "Obá = Rosto; Sobá = Rosto de coisa (bicho)",
            "Mbiú = Comida; Tembiú = Comida de gente", "Mbiú = Comida; Sembiú = Comida de animal"};
        QTest::newRow("T, S") << QStringList{"P3"} << QList<bool>{true, true, true} << ts;
        // P4 hides Text2 to Text4 and writes only Text1, so those three boxes keep what P3 put in
        // them.
        QTest::newRow("T, S, Je") << QStringList{"P3", "P4"} << QList<bool>{false, false, false}
                                  << QStringList{"Moúba = Acomodar; Jemoúba = Acomodar-se", ts[1], ts[2],
                                                 ts[3]};
        QTest::newRow("T, S, Je, Poro, Moro")
            << QStringList{"P3", "P4", "P2"} << QList<bool>{true, true, false}
            << QStringList{"Sema = Sair; Morossema = Sair, saída de gente",
                           "Pissyca = Apanhar; Poropissyca = Apanhar gente",
                           "Aussuba = Amar; Moraussuba = Amar os outros, amor", ts[3]};
        QTest::newRow("T, S, Sara, Ara") << QStringList{"P3", "S0"} << QList<bool>{true, true, false}
                                         << QStringList{"Tyma = Enterrar; Tymbara = O que enterra",
                                                        "Poia = Alimentar; Poitára = O que alimenta",
                                                        "Potara = Querer; Potassara = O que quer", ts[3]};
        // Text3 and Text4 are never written in this row, so they stay empty.
        QTest::newRow("Eyma, Mbi") << QStringList{"S6", "P9"} << QList<bool>{false, false, false}
                                   << QStringList{"Ú = Comer; Mbiú = Comido",
                                                  "Pajerama = Futuro pajé; Pajerameyma = O que não será pajé",
                                                  "", ""};
    }

    // A rule shows exactly the boxes it writes; a hidden box keeps its text.
    void affixesLookups()
    {
        QFETCH(QStringList, choices);
        QFETCH(QList<bool>, shown);
        QFETCH(QStringList, texts);
        registry->show<Form12>();
        Form12 &affixes = registry->instance<Form12>();
        CHECK(activate(&affixes));
        // An option is clicked only when its list is hidden, so the first prefix choice goes
        // straight to Combo1, which is shown from the start.
        for (const QString &choice : choices) {
            const bool suffix = choice.startsWith(u'S');
            QRadioButton *option = suffix ? affixes.Option2 : affixes.Option1;
            PickList *list = suffix ? affixes.Combo2 : affixes.Combo1;
            if (!list->isVisible()) {
                QTest::mouseClick(option, Qt::LeftButton);
                QVERIFY(list->isVisible());
            }
            // The digits after the letter give the row to pick, so "P9" picks row 9 of the
            // prefixes list.
            CHECK(chooseByMouse(list, choice.mid(1).toInt()));
        }
        QCOMPARE(
            (QList<bool>{affixes.Text2->isVisible(), affixes.Text3->isVisible(), affixes.Text4->isVisible()}),
            shown);
        QVERIFY(affixes.Text1->isVisible());
        QCOMPARE((QStringList{affixes.Text1->text(), affixes.Text2->text(), affixes.Text3->text(),
                              affixes.Text4->text()}),
                 texts);
    }

    // Picks Je, then types "x" after it in the list's own edit field without making a choice.
    void switchingListsChangesNothingElse()
    {
        registry->show<Form12>();
        Form12 &affixes = registry->instance<Form12>();
        CHECK(chooseByMouse(affixes.Combo1, 4)); // Je
        QTest::mouseClick(affixes.Combo1->lineEdit(), Qt::LeftButton);
        QTest::keyClick(affixes.Combo1->lineEdit(), Qt::Key_End);
        QTest::keyClicks(affixes.Combo1->lineEdit(), "x");
        // Switching lists only swaps which list is visible: the typed "Jex" stays, Text1 keeps the
        // Je rule, and the boxes that Je hid stay hidden.
        QTest::mouseClick(affixes.Option2, Qt::LeftButton);
        QVERIFY(affixes.Combo2->isVisible() && !affixes.Combo1->isVisible());
        QTest::mouseClick(affixes.Option1, Qt::LeftButton);
        QVERIFY(affixes.Combo1->isVisible() && !affixes.Combo2->isVisible());
        QCOMPARE(affixes.Combo1->currentText(), QStringLiteral("Jex"));
        QCOMPARE(affixes.Text1->text(), QStringLiteral("Moúba = Acomodar; Jemoúba = Acomodar-se"));
        QVERIFY(!affixes.Text2->isVisible() && !affixes.Text3->isVisible() && !affixes.Text4->isVisible());
    }

    // Each list shows its table's entries in order, opening at the first;
    // what the tables hold is tst_phrases's.
    void tables_data()
    {
        // Each row pairs a table with the window and object name of the list bound to it.
        QTest::addColumn<const PhraseTable *>("table");
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("list");
        QTest::newRow("Prepositions") << &Prepositions << Window::of<Form9>() << "Combo1";
        QTest::newRow("Conjunctions") << &Conjunctions << Window::of<Form9>() << "Combo2";
        QTest::newRow("Adverbs") << &Adverbs << Window::of<Form9>() << "Combo3";
        QTest::newRow("Prefixes") << &Prefixes << Window::of<Form12>() << "Combo1";
        QTest::newRow("Suffixes") << &Suffixes << Window::of<Form12>() << "Combo2";
    }

    // The list has to be bound to the very same table object, and show every one of its entries in
    // order, with the first one current.
    void tables()
    {
        QFETCH(const PhraseTable *, table);
        QFETCH(Window, window);
        QFETCH(QString, list);
        // instance creates the window if it does not exist yet; it does not need to be shown for
        // its list to be read.
        const PickList *bound = window.instance(*registry)->findChild<PickList *>(list);
        QVERIFY(bound);
        QCOMPARE(&bound->table(), table);
        const QStringList keys = table->entries();
        QStringList items;
        for (int i = 0; i < bound->count(); ++i)
            items << bound->itemText(i);
        QCOMPARE(items, keys);
        QCOMPARE(bound->currentText(), keys.first());
    }

    // One row for the grammar window and one for each of the four companions, each named by its
    // class.
    void captionsFit_data()
    {
        QTest::addColumn<Window>("window");
        for (const Window &window :
             {Window::of<Form6>(), companions[0], companions[1], companions[2], companions[3]})
            QTest::newRow(qPrintable(window.name())) << window;
    }

    // Every control is named; no caption of a button, option or one-line
    // label is cut off.
    void captionsFit()
    {
        // Only direct children of the client area are checked. Every one needs an object name and
        // an accessible name or description; only those with a caption also go through the fit
        // check, and checked > 0 makes sure each window had at least one.
        QFETCH(Window, window);
        int checked = 0;
        for (QWidget *control :
             window.instance(*registry)->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // A screen reader hears every control as something: a caption or
            // a list by its name, a box by what it is for.
            QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(!heard->text(QAccessible::Name).isEmpty()
                         || !heard->text(QAccessible::Description).isEmpty(),
                     qPrintable(control->objectName()));
            QVERIFY2(!control->objectName().isEmpty(), qPrintable(heard->text(QAccessible::Name)));
            if (TestSupport::captionOf(*control).isEmpty())
                continue;
            CHECK(TestSupport::verifyCaptionFits(*control));
            ++checked;
        }
        QVERIFY(checked > 0);
    }
};

// The test class is declared in this file with Q_OBJECT, so the moc output for it is included just
// below.
ZELVORIM_TEST_MAIN(TestGrammar)
#include "tst_grammar.moc"
