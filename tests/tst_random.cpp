/*
 * Drives the app's windows with a seeded QRandomGenerator and checks them against a Model of what
 * each window should show. act() picks one of six action groups by weighted odds and performs it
 * with simulated mouse clicks, key presses and pastes, updating the Model as it goes. check() then
 * compares every window with the Model. The Model helpers (ruleFor, lookup, companionReferenced,
 * partApplied, grammarShown) work results out from the phrase tables rather than from the app's
 * own lookup. run() repeats act then check for each seed, keeps a bounded trail of action
 * descriptions, and on failure a scope guard prints the seed, the step and the last trail lines.
 */
#include "Expected.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../app/TextBox.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

// Every window driven through seeded random sequences of user actions, with
// a small model of what each action should leave behind. After every action
// the windows are checked against the model; a failure names the seed and
// the step, and the actions that led there, so the run can be replayed.
namespace {

using TestSupport::activate;
using TestSupport::companions;
using TestSupport::type;

// What choosing a key of a table writes, worked out from the table's data
// without its lookup: the model's own reading of a rule.
struct Written
{
    // Texts in the order of the rule's text targets.
    QStringList texts;
    // One flag per switched target of the table, in target order.
    QList<bool> shown;
};

// Scans every rule without stopping, so with duplicate keys the last matching rule wins; gives
// nullopt when no key matches.
std::optional<Written> ruleFor(const PhraseTable &table, const QString &key)
{
    std::optional<Written> result;
    for (const PhraseRule &rule : table.rules) {
        if (rule.key.toString() != key)
            continue;
        Written written;
        // Only the rule's first textCount texts are taken, while the visibility flags always
        // number the table-wide switchedCount.
        for (int i = 0; i < rule.textCount; ++i)
            written.texts << rule.texts[size_t(i)].toString();
        for (int i = 0; i < table.switchedCount; ++i)
            written.shown << rule.visibility[size_t(i)];
        result = written;
    }
    return result;
}

// One result box as the model sees it; a default Box is empty and shown.
struct Box
{
    QString text;
    bool shown = true;
};

struct Model
{
    // Main window.
    Box mainBox{Expected::startMeaning};
    // -1 means no option has been checked yet, which shownMainList treats as list 0.
    int mainOption = -1;
    // The text in each main list's edit field; typing changes this but not mainListChoices.
    std::array<QString, 3> mainListTexts = Expected::mainListStarts;
    // The entry each main list shows as chosen, whatever is typed in its field.
    std::array<QString, 3> mainListChoices = Expected::mainListStarts;

    // Grammar window: whether it exists and which part is selected (0: none).
    bool grammarExists = false;
    // Whether the current grammar window has already applied part 1 on its first showing; cleared
    // whenever the window is newly created.
    bool grammarShownOnce = false;
    int part = 0;

    // Companions: exists and visible, in the order of TestSupport::companions.
    std::array<bool, 4> companionExists{};
    // Only meaningful while the matching companionExists flag is true.
    std::array<bool, 4> companionVisible{};

    // Conjugation window's Tupi column.
    QString tupi;
    // Prepositions window's three boxes and lists.
    std::array<QString, 3> particleBoxes;
    // The edit-field text of each of the three lists.
    std::array<QString, 3> particleLists;
    // Prefixes window's four boxes, its lists and which is shown.
    std::array<Box, 4> affixBoxes;
    // The edit-field text of the Prefixes and Suffixes lists, in that order.
    std::array<QString, 2> affixLists;
    // -1 means neither option has been clicked; the window then shows list 0.
    int affixOption = -1;
};

// State of a newly created conjugation window, set only when companion 1 comes into existence.
void freshConjugation(Model &m)
{
    m.tupi = Expected::tupiColumn;
}

// A new prepositions window: boxes as in Expected, and each list showing its table's initial text.
void freshParticles(Model &m)
{
    m.particleBoxes = Expected::particleBoxes;
    m.particleLists = {Prepositions.initialText().toString(), Conjunctions.initialText().toString(),
                       Adverbs.initialText().toString()};
}

// A new prefixes window: four empty, shown boxes and each list at its table's initial text.
void freshAffixes(Model &m)
{
    m.affixBoxes = {};
    m.affixLists = {Prefixes.initialText().toString(), Suffixes.initialText().toString()};
    m.affixOption = -1;
}

} // namespace

// QtTest runs the private slots; everything above them is the model, the actions and the checks
// that run() calls.
class TestRandom : public QObject
{
    Q_OBJECT

    FormRegistry *registry = nullptr;
    // Reset to a default Model in init, so no state leaks between seeds.
    Model model;
    // Seeded per data row in run(), so the same seed replays the same actions.
    QRandomGenerator random;
    // Human-readable descriptions of the actions taken, printed when a step fails.
    QStringList trail;

    // ---- helpers -------------------------------------------------------

    int pick(int count) { return int(random.bounded(count)); }
    // pick(100) gives 0 to 99, so chance(30) is true for 30 of the 100 values.
    bool chance(int percent) { return pick(100) < percent; }

    // Deferred deletes are flushed as well, so objects scheduled with deleteLater are gone before
    // check() counts live instances.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A mnemonic on a button or option clicks it after a short animation.
    void waitForAnimatedClick() { QTest::qWait(130); }

    // Text for a field: usually 1 to 12 characters, and 10000 characters in 3 of 100 calls.
    QString randomText()
    {
        static const QString alphabet = QStringLiteral("aeiouyAáãâçéêíóôõúü ,.-()'ªº®€ĀẽЖ中文ñ");
        QString text;
        // The emoji takes two UTF-16 units, so the returned size can exceed this length.
        const int length = pick(100) < 3 ? 10000 : 1 + pick(12);
        for (int i = 0; i < length; ++i) {
            // Each character is an emoji 4% of the time; otherwise it is a random character from
            // the alphabet.
            if (chance(4))
                text += QStringLiteral("😀");
            else
                text += alphabet.at(pick(int(alphabet.size())));
        }
        return text;
    }

    // Replaces a line field's text by typing or by pasting, as a user does.
    // Pasted text may hold control characters; typed text is printable.
    QString enterText(QLineEdit *field)
    {
        // Everything is selected first, so both typing and pasting replace the old text rather
        // than append to it.
        field->setFocus();
        field->selectAll();
        QString text = randomText();
        // Texts over 100 units always go by clipboard; otherwise pasting and typing are equally
        // likely.
        if (chance(50) || text.size() > 100) {
            if (chance(30))
                text.insert(pick(int(text.size())), QChar(pick(2) ? 0x0007 : 0x001B));
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            type(field, text);
        }
        return text;
    }

    // Chooses an entry of a list, by mouse on the open list or by the arrow
    // keys on the closed one, and gives the entry chosen, if any: the arrow
    // keys at either end of the list choose nothing.
    void choose(PickList *list, std::optional<int> &chosen)
    {
        chosen.reset();
        // The index before the key press is needed to work out where an arrow key lands.
        const int before = list->currentIndex();
        if (chance(50)) {
            const int index = pick(list->count());
            trail << QStringLiteral("  by mouse: entry %1").arg(index);
            CHECK(TestSupport::chooseByMouse(list, index));
            chosen = index;
            return;
        }
        const bool down = chance(50);
        trail << QStringLiteral("  by key: %1 from %2").arg(down ? "Down" : "Up").arg(before);
        list->setFocus();
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        // For example, Up from entry 0 gives -1, and Down from the last of 5 entries gives 5; both
        // are out of range, so chosen stays empty.
        const int after = down ? before + 1 : before - 1;
        if (after >= 0 && after < list->count())
            chosen = after;
    }

    template<class F>
    F *existing()
    {
        // The registry's window of type F, or null when none exists; check() compares this against
        // null.
        return registry->existing<F>();
    }

    template<class F>
    bool visible()
    {
        // False both when the window does not exist and when it exists but is hidden.
        return existing<F>() && existing<F>()->isVisible();
    }

    // ---- the model's account of windows coming and going -----------------

    void companionReferenced(int c)
    {
        // Only the first reference creates a companion; an existing one keeps its state and
        // visibility.
        if (model.companionExists[size_t(c)])
            return;
        model.companionExists[size_t(c)] = true;
        // A new companion starts hidden until partApplied shows it.
        model.companionVisible[size_t(c)] = false;
        if (c == 1)
            freshConjugation(model);
        else if (c == 2)
            freshParticles(model);
        else if (c == 3)
            freshAffixes(model);
    }

    // part runs from 1 to 8 and indexes grammarParts[part - 1]. All four companions are brought
    // into existence, and only the one named by that part is visible.
    void partApplied(int part)
    {
        model.part = part;
        const int shown = Expected::grammarParts[part - 1].companion;
        for (int c = 0; c < 4; ++c) {
            companionReferenced(c);
            model.companionVisible[size_t(c)] = c == shown;
        }
    }

    void grammarShown()
    {
        if (!model.grammarExists) {
            model.grammarExists = true;
            model.grammarShownOnce = false;
            model.part = 0;
        }
        if (!model.grammarShownOnce) {
            model.grammarShownOnce = true;
            partApplied(1);
        }
    }

    // Texts go to the first boxes and visibility flags to the last switchedCount boxes. For
    // example, with targetCount 4 and switchedCount 2, firstSwitched is 2, so the flags go to
    // boxes 2 and 3. A key with no rule leaves every box as it was.
    void lookup(std::array<Box *, 4> boxes, const PhraseTable &table, const QString &key)
    {
        const std::optional<Written> written = ruleFor(table, key);
        if (!written)
            return;
        const int firstSwitched = table.targetCount - table.switchedCount;
        for (qsizetype s = 0; s < written->shown.size(); ++s)
            boxes[size_t(firstSwitched + s)]->shown = written->shown[s];
        for (qsizetype t = 0; t < written->texts.size(); ++t)
            boxes[size_t(t)]->text = written->texts[t];
    }

    // ---- actions ------------------------------------------------------------

    void openAjuda(Form1 &main)
    {
        // Alt+U opens the Ajuda menu; QTRY_VERIFY waits until it is on screen.
        QTest::keyClick(&main, Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(main.ajuda->isVisible());
    }

    // Seven equally likely items: 0 for the notice, 1 to 3 for the Ajuda items, 4 for Alfabeto,
    // and 5 or 6 for Gramática. Only Gramática changes the model.
    void mainMenu()
    {
        Form1 &main = registry->instance<Form1>();
        CHECK(activate(&main));
        const int item = pick(7);
        const bool byMenu = chance(40);
        if (item == 0) { // home-page notice: dismissed as soon as it is up
            trail << QStringLiteral("notice %1").arg(byMenu ? "menu" : "Ctrl+H");
            // The zero-delay timer fires inside the message box's modal loop and presses OK, so
            // the key press below returns.
            QTimer::singleShot(0, this, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Ok)->click();
            });
            if (byMenu) {
                CHECK(openAjuda(main));
                QTest::keyClick(main.ajuda, Qt::Key_H);
            } else {
                TestSupport::key(Qt::Key_H, Qt::ControlModifier);
            }
            return;
        }
        if (item <= 3) {
            // Each item's letter is both its mnemonic in the menu and, with
            // Ctrl, its shortcut.
            const Qt::Key letter[] = {Qt::Key_S, Qt::Key_U, Qt::Key_O};
            trail << QStringLiteral("Ajuda item %1 %2").arg(item).arg(byMenu ? "menu" : "shortcut");
            if (byMenu) {
                CHECK(openAjuda(main));
                // item 1, 2 and 3 map to letter[0], letter[1] and letter[2].
                QTest::keyClick(main.ajuda, letter[item - 1]);
            } else {
                TestSupport::key(letter[item - 1], Qt::ControlModifier);
            }
            return;
        }
        if (item == 4) {
            trail << QStringLiteral("Alfabeto");
            QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
            return;
        }
        trail << QStringLiteral("Gramática");
        QTest::keyClick(&main, Qt::Key_G, Qt::AltModifier);
        // Opening the grammar window applies part 1 only on that window's first showing.
        grammarShown();
    }

    // Clicks one of the three options or moves between them by arrow key, each 45% of the time;
    // the remaining 10% uses a mnemonic.
    void mainOption()
    {
        Form1 &main = registry->instance<Form1>();
        CHECK(activate(&main));
        const std::array<QRadioButton *, 3> options{main.Option1, main.Option2, main.Option3};
        // A mnemonic clicks after a short animation: used now and then only,
        // to keep the run quick.
        const int way = chance(10) ? 1 : pick(2) * 2;
        if (way == 0) {
            const int o = pick(3);
            trail << QStringLiteral("main option %1 by click").arg(o);
            QTest::mouseClick(options[size_t(o)], Qt::LeftButton);
            // The model looks the box up again only when the option changes; clicking the already
            // checked option changes nothing.
            if (model.mainOption != o)
                mainOptionSelected(o);
        } else if (way == 1) {
            const int o = pick(3);
            const Qt::Key mnemonic[] = {Qt::Key_K, Qt::Key_L, Qt::Key_N};
            trail << QStringLiteral("main option %1 by mnemonic").arg(o);
            QTest::keyClick(&main, mnemonic[o], Qt::AltModifier);
            waitForAnimatedClick();
            if (model.mainOption != o)
                mainOptionSelected(o);
        } else if (model.mainOption >= 0) {
            const bool forward = chance(50);
            trail << QStringLiteral("main option arrow %1").arg(forward ? "right" : "left");
            options[size_t(model.mainOption)]->setFocus();
            QTest::keyClick(options[size_t(model.mainOption)], forward ? Qt::Key_Right : Qt::Key_Left);
            // The arrows move within the row and stop at its ends.
            const int next = std::clamp(model.mainOption + (forward ? 1 : -1), 0, 2);
            if (next != model.mainOption)
                mainOptionSelected(next);
        }
    }

    // Each option has its own table and list; the box shows the meaning of the entry the list last
    // chose, not of any typed text.
    void mainOptionSelected(int o)
    {
        model.mainOption = o;
        // The box shows the meaning of the entry the list shows.
        const PhraseTable *tables[] = {&VocabularyAK, &VocabularyLZ, &Numerals};
        lookup({&model.mainBox}, *tables[o], model.mainListChoices[size_t(o)]);
    }

    // The main window shows the list of the checked option, or list 0 before any option is
    // checked.
    int shownMainList() const { return model.mainOption < 0 ? 0 : model.mainOption; }

    // Acts on the list currently shown. In 25% of calls it types into the list's field; otherwise
    // it chooses an entry.
    void mainList()
    {
        Form1 &main = registry->instance<Form1>();
        CHECK(activate(&main));
        const int l = shownMainList();
        PickList *lists[] = {main.Combo1, main.Combo2, main.Combo3};
        if (chance(25)) {
            trail << QStringLiteral("type into main list %1").arg(l);
            model.mainListTexts[size_t(l)] = enterText(lists[l]->lineEdit());
            // Return after typing is expected to leave the box and the chosen entry as they were.
            if (chance(50))
                QTest::keyClick(lists[l], Qt::Key_Return);
            return;
        }
        trail << QStringLiteral("choose in main list %1").arg(l);
        CHECK(chosen(lists[l], model.mainListTexts[size_t(l)], {&model.mainBox},
                     &model.mainListChoices[size_t(l)]));
    }

    // A choice from a list: the list shows the entry, and the entry's rule
    // writes the boxes the model holds for that list.
    void chosen(PickList *list, QString &listText, std::array<Box *, 4> boxes, QString *choice = nullptr)
    {
        // When nothing is chosen, the list text, the choice and the boxes all stay as they were.
        std::optional<int> index;
        CHECK(choose(list, index));
        if (!index)
            return;
        // The list's text becomes the key of the rule at the chosen index, so entry i is expected
        // to be rule i of the table.
        listText = list->table().rules[size_t(*index)].key.toString();
        if (choice)
            *choice = listText;
        lookup(boxes, list->table(), listText);
    }

    // Does nothing unless a grammar window exists and is visible.
    void grammar()
    {
        Form6 *window = existing<Form6>();
        if (!window || !window->isVisible())
            return;
        CHECK(activate(window));
        int way = pick(8);
        // way is 0 to 7; way 1 becomes 0 80% of the time. So a part is chosen by click 22.5% and
        // by mnemonic 2.5%, Próximo and Anterior each 25%, OK 12.5% and the close box 12.5%.
        if (way == 1 && chance(80))
            way = 0;
        if (way <= 1) {
            // The parts with a companion window are chosen more often, so the
            // companions get their share of the run.
            const int companionParts[] = {3, 5, 7, 8};
            // 60% of the time one of parts 3, 5, 7 or 8; otherwise any of 1 to 8 with equal odds.
            const int part = chance(60) ? companionParts[pick(4)] : 1 + pick(8);
            trail << QStringLiteral("grammar part %1 by %2").arg(part).arg(way ? "mnemonic" : "click");
            if (way) {
                // Alt+1 to Alt+8 select parts 1 to 8.
                QTest::keyClick(window, Qt::Key(Qt::Key_1 + part - 1), Qt::AltModifier);
                waitForAnimatedClick();
            } else {
                QTest::mouseClick(TestSupport::partOptions(*window)[size_t(part - 1)], Qt::LeftButton);
            }
            if (part != model.part)
                partApplied(part);
        } else if (way <= 5) {
            const bool next = way <= 3;
            QPushButton *button = next ? window->Command2 : window->Command1;
            const bool byMnemonic = chance(5);
            trail << QStringLiteral("grammar %1 by %2")
                         .arg(next ? "Próximo" : "Anterior")
                         .arg(byMnemonic ? "mnemonic" : "click");
            // A disabled button is recorded in the trail but not pressed.
            if (!button->isEnabled())
                return;
            if (byMnemonic) {
                QTest::keyClick(window, next ? Qt::Key_P : Qt::Key_A, Qt::AltModifier);
                waitForAnimatedClick();
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            // With no part selected the model does nothing; otherwise the part stays within 1 to
            // 8. For example, Próximo at part 8 stays at 8.
            if (model.part > 0)
                partApplied(next ? std::min(8, model.part + 1) : std::max(1, model.part - 1));
        } else if (way == 6) {
            trail << QStringLiteral("grammar OK");
            // OK only hides the window, so the model keeps its existence, its part and
            // grammarShownOnce; showing it again does not reapply part 1.
            QTest::mouseClick(window->Command3, Qt::LeftButton);
        } else {
            trail << QStringLiteral("grammar close box");
            // The close box destroys the window, so the next Gramática creates a new one that
            // applies part 1. The companions keep their state.
            window->close();
            model.grammarExists = false;
            model.part = 0;
        }
    }

    // OK or the close box of a companion.
    template<class F>
    void putAway(F *window, QPushButton *ok, int companion)
    {
        // OK (70%) only hides the companion and keeps its contents; the close box destroys it, so
        // the next reference recreates it with fresh state.
        if (chance(70)) {
            trail << QStringLiteral("%1 OK").arg(window->metaObject()->className());
            QTest::mouseClick(ok, Qt::LeftButton);
            model.companionVisible[size_t(companion)] = false;
        } else {
            trail << QStringLiteral("%1 close box").arg(window->metaObject()->className());
            window->close();
            model.companionExists[size_t(companion)] = false;
            model.companionVisible[size_t(companion)] = false;
        }
    }

    // Picks one of the four companions with equal odds and acts only if that companion is visible.
    void companionAction()
    {
        switch (pick(4)) {
        case 0:
            if (visible<Form7>())
                putAway(existing<Form7>(), existing<Form7>()->Command1, 0);
            break;
        case 1:
            // The Tupi column is only typed into, never pasted into, and the model stores the
            // typed text as it is.
            if (Form8 *window = existing<Form8>(); window && window->isVisible()) {
                if (chance(60)) {
                    trail << QStringLiteral("type into the Tupi column");
                    window->Text2->setFocus();
                    window->Text2->selectAll();
                    QString text = randomText();
                    type(window->Text2, text);
                    model.tupi = text;
                } else {
                    putAway(window, window->Command1, 1);
                }
            }
            break;
        case 2:
            if (Form9 *window = existing<Form9>(); window && window->isVisible()) {
                // which 0 to 2 chooses in a list, 3 and 4 type into a field, and 5 puts the window
                // away.
                const int which = pick(6);
                PickList *lists[] = {window->Combo1, window->Combo2, window->Combo3};
                ResultLine *boxes[] = {window->Text2, window->Text5, window->Text6};
                if (which < 3) {
                    trail << QStringLiteral("choose in prepositions list %1").arg(which);
                    // A temporary Box carries the particle box's text through chosen(); its shown
                    // flag is dropped.
                    Box box{model.particleBoxes[size_t(which)]};
                    CHECK(chosen(lists[which], model.particleLists[size_t(which)], {&box}));
                    model.particleBoxes[size_t(which)] = box.text;
                } else if (which < 5) {
                    const int b = pick(3);
                    trail << QStringLiteral("type into prepositions field %1").arg(b);
                    if (chance(50)) {
                        model.particleLists[size_t(b)] = enterText(lists[b]->lineEdit());
                    } else {
                        const QString typed = enterText(boxes[b]);
                        // A read-only box is expected to keep its text, so the model leaves it
                        // unchanged.
                        if (!boxes[b]->isReadOnly())
                            model.particleBoxes[size_t(b)] = typed;
                    }
                } else {
                    putAway(window, window->Command1, 2);
                }
            }
            break;
        default:
            if (Form12 *window = existing<Form12>(); window && window->isVisible()) {
                // which 0 and 1 click an option, 2 and 3 choose in the shown list, 4 types into a
                // box, and 5 puts the window away.
                const int which = pick(6);
                PickList *lists[] = {window->Combo1, window->Combo2};
                ResultLine *boxes[] = {window->Text1, window->Text2, window->Text3, window->Text4};
                const int shownList = model.affixOption < 0 ? 0 : model.affixOption;
                if (which <= 1) {
                    const int o = pick(2);
                    trail << QStringLiteral("affix option %1").arg(o);
                    QTest::mouseClick(o ? window->Option2 : window->Option1, Qt::LeftButton);
                    // Set even when the option was already checked, since clicking it again leaves
                    // the same list shown.
                    model.affixOption = o;
                } else if (which <= 3) {
                    trail << QStringLiteral("choose in affix list %1").arg(shownList);
                    auto &b = model.affixBoxes;
                    // A choice in either list may write all four affix boxes and switch which of
                    // them are shown.
                    CHECK(chosen(lists[shownList], model.affixLists[size_t(shownList)],
                                 {&b[0], &b[1], &b[2], &b[3]}));
                } else if (which == 4) {
                    const int b = pick(4);
                    // A hidden box is skipped without a trail entry.
                    if (!model.affixBoxes[size_t(b)].shown)
                        return;
                    trail << QStringLiteral("type into affix box %1").arg(b);
                    model.affixBoxes[size_t(b)].text = enterText(boxes[b]);
                } else {
                    putAway(window, window->Command1, 3);
                }
            }
            break;
        }
    }

    // Presses OK (70%) or the close box of an information window; the model tracks none of these,
    // so check() only bounds their instance counts.
    template<class F>
    void infoWindow(const char *name)
    {
        F *window = existing<F>();
        if (!window || !window->isVisible())
            return;
        if (chance(70)) {
            trail << QStringLiteral("%1 OK").arg(name);
            QTest::mouseClick(window->Command1, Qt::LeftButton);
        } else {
            trail << QStringLiteral("%1 close box").arg(name);
            window->close();
        }
    }

    void information()
    {
        switch (pick(4)) {
        case 0:
            infoWindow<Form2>("about");
            break;
        case 1:
            infoWindow<Form3>("suggestions");
            break;
        case 2:
            infoWindow<Form4>("other programs");
            break;
        default:
            // When chance(50) fails, the alphabet window is put away like the others instead.
            if (Form5 *window = existing<Form5>(); window && window->isVisible() && chance(50)) {
                trail << QStringLiteral("type into the alphabet");
                const QString before = window->Text1->text();
                window->Text1->setFocus();
                // The alphabet field must ignore typing, Return and Escape: its text stays the
                // same and the window stays open.
                type(window->Text1, QStringLiteral("xyz"));
                QTest::keyClick(window->Text1, Qt::Key_Return);
                QTest::keyClick(window->Text1, Qt::Key_Escape);
                QVERIFY(window->isVisible());
                QCOMPARE(window->Text1->text(), before);
            } else {
                infoWindow<Form5>("alphabet");
            }
            break;
        }
    }

    void act()
    {
        // Odds out of 100: menu 12, main option 12, main list 20, grammar 20, companions 26,
        // information 10.
        const int kind = pick(100);
        if (kind < 12)
            CHECK(mainMenu());
        else if (kind < 24)
            CHECK(mainOption());
        else if (kind < 44)
            CHECK(mainList());
        else if (kind < 64)
            CHECK(grammar());
        else if (kind < 90)
            CHECK(companionAction());
        else
            CHECK(information());
        // Pending events and deletions are handled before check() looks at the windows.
        settle();
    }

    // ---- the checks -----------------------------------------------------------

    void check()
    {
        // Always the one main window, at most one of every other.
        for (const TestSupport::Window &window : TestSupport::everyWindow) {
            // The main window must always have exactly one live instance, and every other window
            // at most one.
            const int alive = window.instancesAlive();
            QVERIFY2(window == TestSupport::Window::of<Form1>() ? alive == 1 : alive <= 1,
                     qPrintable(window.name()));
        }

        Form1 &main = registry->instance<Form1>();
        QVERIFY(main.isVisible());
        QCOMPARE(main.Text1->text(), model.mainBox.text);
        PickList *mainLists[] = {main.Combo1, main.Combo2, main.Combo3};
        for (int l = 0; l < 3; ++l) {
            // Typing or Return must never add entries, so each list keeps exactly one entry per
            // rule.
            QCOMPARE(mainLists[l]->count(), qsizetype(mainLists[l]->table().rules.size()));
            QCOMPARE(mainLists[l]->currentText(), model.mainListTexts[size_t(l)]);
            QCOMPARE(mainLists[l]->isVisible(), l == shownMainList());
        }

        Form6 *grammar = existing<Form6>();
        QCOMPARE(grammar != nullptr, model.grammarExists);
        // With no part selected, the grammar window's contents are not checked.
        if (grammar && model.part > 0) {
            const Expected::GrammarPart &part = Expected::grammarParts[model.part - 1];
            const std::array<QRadioButton *, 8> options = TestSupport::partOptions(*grammar);
            for (int k = 1; k <= 8; ++k)
                QCOMPARE(options[size_t(k - 1)]->isChecked(), k == model.part);
            QCOMPARE(grammar->Label1->text(), QString::fromUtf16(part.heading));
            // Text1 is expected to be empty only at part 8.
            QCOMPARE(grammar->Text1->text().isEmpty(), model.part == 8);
            QCOMPARE(grammar->Command1->isEnabled(), part.previous);
            QCOMPARE(grammar->Command2->isEnabled(), part.next);
        }

        // Existence is checked for each companion, and visibility only for those that exist.
        for (size_t c = 0; c < companions.size(); ++c) {
            const FormWindow *companion = companions[c].existing(*registry);
            QCOMPARE(companion != nullptr, model.companionExists[c]);
            if (companion)
                QCOMPARE(companion->isVisible(), model.companionVisible[c]);
        }
        if (Form8 *conjugation = existing<Form8>())
            QCOMPARE(conjugation->Text2->text(), model.tupi);
        if (Form9 *particles = existing<Form9>()) {
            const ResultLine *boxes[] = {particles->Text2, particles->Text5, particles->Text6};
            const PickList *lists[] = {particles->Combo1, particles->Combo2, particles->Combo3};
            for (int b = 0; b < 3; ++b) {
                QCOMPARE(boxes[b]->text(), model.particleBoxes[size_t(b)]);
                QCOMPARE(lists[b]->currentText(), model.particleLists[size_t(b)]);
                QCOMPARE(lists[b]->count(), qsizetype(lists[b]->table().rules.size()));
            }
        }
        if (Form12 *affixes = existing<Form12>()) {
            const ResultLine *boxes[] = {affixes->Text1, affixes->Text2, affixes->Text3, affixes->Text4};
            for (int b = 0; b < 4; ++b) {
                QCOMPARE(boxes[b]->text(), model.affixBoxes[size_t(b)].text);
                // isVisibleTo checks a box against its own window, so it holds even while the
                // window is hidden.
                QCOMPARE(boxes[b]->isVisibleTo(affixes), model.affixBoxes[size_t(b)].shown);
            }
            // The same rule as shownMainList: with no option clicked, list 0 is the one shown.
            const int shownList = model.affixOption < 0 ? 0 : model.affixOption;
            QCOMPARE(affixes->Combo1->isVisibleTo(affixes), shownList == 0);
            QCOMPARE(affixes->Combo2->isVisibleTo(affixes), shownList == 1);
            QCOMPARE(affixes->Combo1->currentText(), model.affixLists[0]);
            QCOMPARE(affixes->Combo2->currentText(), model.affixLists[1]);
        }
    }

private slots:
    // Each seed starts from a default Model, an empty trail and a freshly started registry with
    // its main window.
    void init()
    {
        model = Model{};
        trail.clear();
        Form1 *main = nullptr;
        TestSupport::startWith(registry, main);
    }

    // Stops the registry, then flushes events and deferred deletes so the next seed starts with no
    // windows left over.
    void cleanup()
    {
        TestSupport::stop(registry);
        settle();
    }

    void run_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("actions");
        // A positive ZELVORIM_RANDOM_ACTIONS sets the number of actions per seed; otherwise it is
        // 5000.
        const int actions = qEnvironmentVariableIntValue("ZELVORIM_RANDOM_ACTIONS") > 0
                                ? qEnvironmentVariableIntValue("ZELVORIM_RANDOM_ACTIONS")
                                : 5000;
        // One data row per seed, each with the same number of actions.
        for (quint32 seed : {20261213u, 1u, 7u, 4242u})
            QTest::addRow("seed %u", seed) << seed << actions;
    }

    void run()
    {
        QFETCH(quint32, seed);
        QFETCH(int, actions);
        random.seed(seed);
        int step = 0;
        // The guard runs on any exit from run(), including an early return after a failed check,
        // and prints only when the test has failed.
        const auto replay = qScopeGuard([&] {
            if (!QTest::currentTestFailed())
                return;
            qWarning("seed %u failed at step %d; the last actions:", seed, step);
            // Only the last 12 lines are printed, each cut to 200 characters, because random texts
            // can be 10000 characters long.
            for (const QString &line : trail.mid(std::max<qsizetype>(0, trail.size() - 12)))
                qWarning("  %s", qPrintable(line.left(200)));
        });
        // step is captured by reference, so the guard reports the step at which the run stopped.
        for (step = 1; step <= actions; ++step) {
            CHECK(act());
            CHECK(check());
            // Cutting the trail back to its last 50 lines whenever it passes 100 bounds its size
            // while always keeping more than the 12 lines printed.
            if (trail.size() > 100)
                trail = trail.mid(trail.size() - 50);
        }
    }
};

ZELVORIM_TEST_MAIN(TestRandom)
#include "tst_random.moc"
