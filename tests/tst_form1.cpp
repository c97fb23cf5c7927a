/*
 * Tests the main window by sending real key and mouse events and then checking what the lists,
 * options and result box show. Before each test, and before each data row, init hands the registry
 * and window pointers to TestSupport::startWith; cleanup stops the registry afterwards, so every
 * test starts from a fresh window. Expected holds the texts that are checked again and again: the
 * first entry of each list (mainListStarts) and what the box shows at start (startMeaning). Most
 * tests move the focus to a control and then press keys with TestSupport::key.
 */
#include "Expected.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

using Expected::mainListStarts;
using Expected::startMeaning;
using TestSupport::chooseByMouse;
using TestSupport::key;
using TestSupport::Window;

// The main window driven as a user drives it: real key and mouse events.
class TestForm1 : public QObject
{
    Q_OBJECT

    FormRegistry *registry = nullptr;
    // The main window of the current test; init fills it through TestSupport::startWith, and
    // cleanup clears it.
    Form1 *w = nullptr;

    // Types into whichever widget has the focus when it is called, so callers first wait for the
    // focus to land where the text should go.
    static void type(const QString &text) { TestSupport::type(QApplication::focusWidget(), text); }

private slots:
    // QTest runs this before every test function and before every data row, so rows of one test
    // never share a window.
    void init() { TestSupport::startWith(registry, w); }

    // Runs after every test function and every data row, in step with init.
    void cleanup()
    {
        TestSupport::stop(registry);
        // Clearing the pointer keeps a later test from reaching a window whose registry has
        // already been stopped.
        w = nullptr;
    }

    // No option is checked at start, yet Combo1 is the one list shown. All three lists already
    // show their first entries, so the first lookup needs no option.
    void startState()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Zelvorim  3.0.2"));
        QVERIFY(!w->Option1->isChecked() && !w->Option2->isChecked() && !w->Option3->isChecked());
        QVERIFY(w->Combo1->isVisible());
        QVERIFY(!w->Combo2->isVisible() && !w->Combo3->isVisible());
        QCOMPARE(w->Combo1->currentText(), mainListStarts[0]);
        QCOMPARE(w->Combo2->currentText(), mainListStarts[1]);
        QCOMPARE(w->Combo3->currentText(), mainListStarts[2]);
        QCOMPARE(w->Text1->text(), startMeaning);
        QVERIFY(w->Text1->isReadOnly());
        // The focus arrives through the event loop after the window opens, so this polls rather
        // than checks once.
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
        // Combo3 has ten entries, with "5" at index 4 and "10" at index 5;
        // choiceByMouseAndByOpenList picks index 5 to get "10".
        QCOMPARE(w->Combo3->count(), 10);
        QCOMPARE(w->Combo3->itemText(4), QStringLiteral("5"));
        QCOMPARE(w->Combo3->itemText(5), QStringLiteral("10"));
    }

    // Each row gives a caption with its & mnemonic, its shortcut as QKeySequence::toString writes
    // it (empty for none), and the caption of the menu that holds it (empty for a command on the
    // bar itself).
    void menu_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("parentCaption");
        // clang-format off
        QTest::newRow("fechar") << "&Fechar" << "Ctrl+F" << "Ar&quivo";
        QTest::newRow("alfabeto") << "Al&fabeto" << "" << "";
        QTest::newRow("gramatica") << "&Gramática" << "" << "";
        QTest::newRow("hpage") << "&Home Page" << "Ctrl+H" << "Aj&uda";
        QTest::newRow("sobre") << "&Sobre" << "Ctrl+S" << "Aj&uda";
        QTest::newRow("sugestoes") << "S&ugestões" << "Ctrl+U" << "Aj&uda";
        QTest::newRow("outros") << "&Outros Programas" << "Ctrl+O" << "Aj&uda";
        // clang-format on
    }

    void menu()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(QString, parentCaption);
        // Every row checks the whole bar first, so a wrong bar fails in every row.
        const QList<QAction *> bar = w->menuBar->actions();
        QStringList barCaptions;
        for (QAction *action : bar)
            barCaptions << action->text();
        QCOMPARE(barCaptions, (QStringList{"Ar&quivo", "Al&fabeto", "&Gramática", "Aj&uda"}));
        // The search starts on the bar. If a bar caption equals parentCaption, the search moves
        // into that menu; an empty parentCaption matches no bar caption, so the search stays on
        // the bar. For example, the "fechar" row looks for "&Fechar" with "Ctrl+F" inside
        // "Ar&quivo".
        QList<QAction *> level = bar;
        for (QAction *action : bar) {
            if (action->text() == parentCaption)
                level = action->menu()->actions();
        }
        auto found =
            std::find_if(level.begin(), level.end(), [&](QAction *a) { return a->text() == caption; });
        QVERIFY2(found != level.end(), qPrintable(caption));
        QCOMPARE((*found)->shortcut().toString(), shortcut);
        // For a row on the bar, this requires the action to have no submenu; for a row inside a
        // menu, the second operand makes it hold always.
        QVERIFY(parentCaption.isEmpty() == !(*found)->menu() || !parentCaption.isEmpty());
    }

    // Alt+N checks the numeral option, which shows Combo3. Each arrow press on the closed list is
    // a choice of its own and writes a meaning: Down goes to index 1, Down Down to 3, and Up back
    // to 2. The count stays at ten, so stepping adds no entries.
    void arrowKeysOnClosedListChoose()
    {
        key(Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(w->Combo3->isVisible());
        w->Combo3->setFocus();
        key(Qt::Key_Down);
        QCOMPARE(w->Combo3->currentText(), QStringLiteral("2"));
        QCOMPARE(w->Text1->text(), QStringLiteral("mocõi mocoin (fazer um par)"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(w->Text1->text(), QStringLiteral("irundyc irundi (fazer pares)"));
        key(Qt::Key_Up);
        QCOMPARE(w->Text1->text(),
                 QStringLiteral("mossapyr mossapira (fazer triângulo, ou vértice, ou bico)"));
        QCOMPARE(w->Combo3->count(), 10);
    }

    // The click picks index 5, which is "10". Alt+Down opens the list's view, End moves to the
    // last entry, "22", and Return chooses it and closes the view. Showing and hiding the view
    // goes through the event loop, hence QTRY.
    void choiceByMouseAndByOpenList()
    {
        key(Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(w->Combo3->isVisible());
        CHECK(chooseByMouse(w->Combo3, 5));
        QCOMPARE(w->Combo3->currentText(), QStringLiteral("10"));
        QCOMPARE(w->Text1->text(), QStringLiteral("mocõi pó (um par de mãos)"));

        w->Combo3->setFocus();
        key(Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(w->Combo3->view()->isVisible());
        QTest::keyClick(w->Combo3->view(), Qt::Key_End);
        QTest::keyClick(w->Combo3->view(), Qt::Key_Return);
        QTRY_VERIFY(!w->Combo3->view()->isVisible());
        QCOMPARE(w->Combo3->currentText(), QStringLiteral("22"));
        QCOMPARE(w->Text1->text(), QStringLiteral("xepó xepy mocõi"));
    }

    // Each option switch writes the meaning of the entry its list shows. Clicking the entry that
    // is already current then leaves the box holding that same meaning.
    void choosingTheSameEntryWritesAgain()
    {
        CHECK(chooseByMouse(w->Combo1, 0));
        QCOMPARE(w->Text1->text(), QStringLiteral("Lua (Xavante)"));
        key(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(w->Text1->text(), QStringLiteral("ojepé iepé (ele sozinho)"));
        CHECK(chooseByMouse(w->Combo3, 0));
        QCOMPARE(w->Text1->text(), QStringLiteral("ojepé iepé (ele sozinho)"));
        key(Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(w->Text1->text(), QStringLiteral("Lua (Xavante)"));
        CHECK(chooseByMouse(w->Combo1, 0));
        QCOMPARE(w->Text1->text(), QStringLiteral("Lua (Xavante)"));
    }

    // Each row gives the text typed and how the field is left: by Enter, or by a click on the
    // result box. The rows cover an exact entry, the same entry in another case, a trailing space,
    // a word not in the list, and characters outside Latin-1, including an emoji written as a
    // surrogate pair.
    void typingLooksNothingUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leaveByMouse");
        QTest::newRow("an entry, Enter") << "Aamo" << false;
        QTest::newRow("an entry, leaving the field") << "Aamo" << true;
        QTest::newRow("other case, Enter") << "aamo" << false;
        QTest::newRow("other case, leaving the field") << "aamo" << true;
        QTest::newRow("trailing space") << "Aamo " << false;
        QTest::newRow("no entry") << "Abacaxi" << false;
        QTest::newRow("outside the repertoire") << QString::fromUtf8("Ā😀 中文") << true;
    }

    // Even an exact entry typed by hand stays as the list's text only: the box keeps startMeaning,
    // and the count still equals VocabularyAK's entries, so nothing was looked up or added.
    void typingLooksNothingUp()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leaveByMouse);
        QLineEdit *field = w->Combo1->lineEdit();
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
        // Selecting everything and pressing Delete empties the field, so the typed text is not
        // added to the first entry.
        field->selectAll();
        key(Qt::Key_Delete);
        type(typed);
        QCOMPARE(field->text(), typed);
        if (leaveByMouse) {
            QTest::mouseClick(w->Text1, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), w->Text1);
        } else {
            key(Qt::Key_Return);
        }
        QCOMPARE(w->Combo1->currentText(), typed);
        QCOMPARE(w->Text1->text(), startMeaning);
        QCOMPARE(w->Combo1->count(), VocabularyAK.entries().size());
    }

    // The text is 10000 characters with a control character at index 17 and a non-Latin-1 sign at
    // index 300. insert() puts it in without key events, as a paste does. After Return, the field
    // holds it unchanged, nothing is looked up, and no entry is added.
    void pastedTextIsKeptAsIs()
    {
        QString pasted(10000, QChar(u'a'));
        pasted[17] = QChar(0x0007);
        pasted[300] = QChar(0x20AC);
        QLineEdit *field = w->Combo1->lineEdit();
        field->clear();
        field->insert(pasted);
        key(Qt::Key_Return);
        QCOMPARE(field->text(), pasted);
        QCOMPARE(w->Text1->text(), startMeaning);
        QCOMPARE(w->Combo1->count(), VocabularyAK.entries().size());
    }

    // Each row gives the Alt mnemonic, the index of the option it checks, and the meaning of that
    // option's list's first entry.
    void options_data()
    {
        QTest::addColumn<int>("mnemonic");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("written");
        QTest::newRow("A-K") << int(Qt::Key_K) << 0 << "Lua (Xavante)";
        QTest::newRow("L-Z") << int(Qt::Key_L) << 1 << "Marimbondo (v.) caba";
        QTest::newRow("Numerais") << int(Qt::Key_N) << 2 << "ojepé iepé (ele sozinho)";
    }

    // One mnemonic checks only its own option and shows only its own list. All three lists keep
    // their first entries, so switching resets no list.
    void options()
    {
        QFETCH(int, mnemonic);
        QFETCH(int, option);
        QFETCH(QString, written);
        const QList<QRadioButton *> options{w->Option1, w->Option2, w->Option3};
        const QList<PickList *> lists{w->Combo1, w->Combo2, w->Combo3};
        key(Qt::Key(mnemonic), Qt::AltModifier);
        QTRY_VERIFY(options[option]->isChecked());
        QCOMPARE(w->Text1->text(), written);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(lists[i]->isVisible(), i == option);
            QCOMPARE(options[i]->isChecked(), i == option);
        }
        QCOMPARE(w->Combo1->currentText(), mainListStarts[0]);
        QCOMPARE(w->Combo2->currentText(), mainListStarts[1]);
        QCOMPARE(w->Combo3->currentText(), mainListStarts[2]);
    }

    // Tabbing from Combo1 checks Option1 and writes Combo1's meaning. Right then moves the check
    // to Option2 in the same group, shows Combo2 and writes its first entry's meaning.
    void tabbingOntoAnOptionSelectsIt()
    {
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Option1);
        QVERIFY(w->Option1->isChecked());
        QCOMPARE(w->Text1->text(), QStringLiteral("Lua (Xavante)"));
        key(Qt::Key_Right);
        QVERIFY(w->Option2->isChecked());
        QVERIFY(w->Combo2->isVisible());
        QCOMPARE(w->Text1->text(), QStringLiteral("Marimbondo (v.) caba"));
    }

    // Keys sent straight to the read-only box, both typing and Backspace, leave startMeaning in
    // place.
    void resultBoxIsReadOnly()
    {
        w->Text1->setFocus();
        QTest::keyClicks(w->Text1, "xyz");
        key(Qt::Key_Backspace);
        QCOMPARE(w->Text1->text(), startMeaning);
    }

    // The text is 175 characters, more than the box shows. The cursor is set back to 0, so the
    // beginning is what the user sees, and the whole text is kept.
    void longTextShowsItsBeginning()
    {
        const QString longText = QStringLiteral("Começo ") + QString(168, QChar(u'x'));
        w->Text1->setText(QStringView(longText));
        QCOMPARE(w->Text1->cursorPosition(), 0);
        QCOMPARE(w->Text1->text(), longText);
    }

    // Each row gives the letter pressed with Ctrl and the window it should open, looked up later
    // in the registry.
    void shortcutsFromTheListField_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<Window>("opened");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << Window::of<Form2>();
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << Window::of<Form3>();
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << Window::of<Form4>();
    }

    // "abc" typed into the list's field lands after the first entry, giving "Aamoabc". The Ctrl
    // shortcut still opens its window while the field has the focus, and the typed text survives
    // it.
    void shortcutsFromTheListField()
    {
        QFETCH(int, letter);
        QFETCH(Window, opened);
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
        QTest::keyClicks(QApplication::focusWidget(), "abc");
        key(Qt::Key(letter), Qt::ControlModifier);
        const FormWindow *window = opened.existing(*registry);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("Aamoabc"));
    }

    // Alt+F opens Form5, which takes the activation, so the main window is made active again
    // before Alt+G opens Form6.
    void menuBarCommandsOpenTheirWindows()
    {
        key(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(registry->existing<Form5>() && registry->existing<Form5>()->isVisible());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        key(Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(registry->existing<Form6>() && registry->existing<Form6>()->isVisible());
    }

    // The notice is modal, so pressing Ctrl+H does not return until the notice closes. The
    // zero-delay timer runs inside the notice's own event loop: it reads the box, sends Alt+N to
    // the main window, notes whether Option3 became checked, and clicks OK to end the loop. The
    // locals are captured by reference; this works because the lambda finishes before the key call
    // returns.
    void homePageNoticeIsModal()
    {
        QString title, text;
        int buttons = 0;
        bool mainTookInput = true;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            // While the notice is up, the main window takes no input.
            QTest::keyClick(w->Combo1, Qt::Key_N, Qt::AltModifier);
            mainTookInput = w->Option3->isChecked();
            box->button(QMessageBox::Ok)->click();
        });
        key(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Zelvorim 3.0"));
        QVERIFY(text.startsWith("http://"));
        QVERIFY(!text.contains('\n'));
        QCOMPARE(buttons, 1);
        QVERIFY(!mainTookInput);
        QCOMPARE(w->Text1->text(), startMeaning);
    }

    // Dictionary lookups by keyboard: the arrow keys on the closed list walk
    // to the entry, each step a choice, and the last one is the entry's.
    void lookupByKeyboard_data()
    {
        // Each row gives the mnemonic that picks the list (K for Combo1, L for Combo2), the exact
        // entry, and its meaning. Trailing spaces in a meaning are part of it. Entries that differ
        // only by an accent, such as "Ré" and "Rê", are separate rows.
        QTest::addColumn<int>("mnemonic");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("meaning");
        const int ak = Qt::Key_K, lz = Qt::Key_L;
        // clang-format off
        QTest::newRow("Aamo") << ak << "Aamo" << "Lua (Xavante)";
        QTest::newRow("Aracy") << ak << "Aracy" << "A mãe do dia, a origem dos pássaros ";
        QTest::newRow("Guará (1)") << ak << "Guará (1)" << "Ave das águas. (v.) Iguara";
        QTest::newRow("Guará (2)") << ak << "Guará (2)" << "Espécie de lobo. Aguara, aguaraçú";
        QTest::newRow("Iua") << ak << "Iua" << "(v.) Iba";
        QTest::newRow("Iva") << ak << "Iva" << "(v.) Iba";
        QTest::newRow("Iwa") << ak << "Iwa" << "(v.) Iba";
        QTest::newRow("Kurumí") << ak << "Kurumí" << "Menino. (v.) Curumim.";
        QTest::newRow("Kurumim") << ak << "Kurumim" << "Menino. (v.) Curumim.";
        QTest::newRow("Laurare") << lz << "Laurare" << "Marimbondo (v.) caba";
        QTest::newRow("Ré") << lz << "Ré" << "Amigo - rê(geralmente usado como sufixo)";
        QTest::newRow("Rê") << lz << "Rê" << "(v.) Ré";
        QTest::newRow("Mbaê") << lz << "Mbaê" << "Nada";
        QTest::newRow("Nhóte") << lz << "Nhóte" << "Nada";
        QTest::newRow("Nhum") << lz << "Nhum" << "Nada";
        QTest::newRow("Nitio") << lz << "Nitio" << "Nada";
        QTest::newRow("Xavante") << lz << "Xavante"
                                 << "Tribo pertencente à família lingüística jê e que, junto com os xerentes, "
                                    "constitui o maior grupo dos acuéns. ";
        QTest::newRow("Paracanã") << lz << "Paracanã"
                                  << "Tribo encontrada durante a construção hidrelétrica de Tucuruí e que teve seu "
                                     "território invadido pela represa da usina, tornando-se, desde então, "
                                     "nômades e em fase de extinção";
        // clang-format on
    }

    // Down is pressed from the list's first entry until the current index reaches the target, so
    // every entry on the way is chosen and written in turn. The match is exact and case-sensitive,
    // so "Kurumí" and "Kurumim" are told apart.
    void lookupByKeyboard()
    {
        QFETCH(int, mnemonic);
        QFETCH(QString, entry);
        QFETCH(QString, meaning);
        key(Qt::Key(mnemonic), Qt::AltModifier);
        PickList *list = mnemonic == Qt::Key_K ? w->Combo1 : w->Combo2;
        QTRY_VERIFY(list->isVisible());
        list->setFocus();
        const int target = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY(target >= 0);
        while (list->currentIndex() < target)
            key(Qt::Key_Down);
        QCOMPARE(list->currentText(), entry);
        QCOMPARE(w->Text1->text(), meaning);
        // The box shows a meaning from its beginning, however long.
        QCOMPARE(w->Text1->cursorPosition(), 0);
        // A cross-reference is plain text: nothing else is chosen.
        QCOMPARE(list->currentIndex(), target);
        // Down and then Up return to the target, which writes its meaning again. This holds only
        // while the entry is not the last in its list: Down on the last entry stays put, and Up
        // would then move to the entry before it.
        key(Qt::Key_Down);
        key(Qt::Key_Up);
        QCOMPARE(w->Text1->text(), meaning);
    }

    // An option's step writes the meaning of the entry its list shows: after
    // another entry was chosen and the lists switched away and back, the list
    // still shows that entry and the box its meaning. The list switched to on
    // the way, untouched, shows its first entry and that entry's meaning.
    void optionWritesTheMeaningItsListShows_data()
    {
        // Each row gives the option used, the entry clicked in its list and that entry's meaning,
        // then the option switched to on the way and its first entry's meaning.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<int>("away");
        QTest::addColumn<QString>("awayMeaning");
        // clang-format off
        QTest::newRow("L-Z, away to A-K") << 1 << "Mandioca" << "Aipim, macaxeira. (v.) Manioca" << 0 << "Lua (Xavante)";
        QTest::newRow("numerals, away to A-K") << 2 << "10" << "mocõi pó (um par de mãos)" << 0 << "Lua (Xavante)";
        QTest::newRow("A-K, away to L-Z") << 0 << "Aaní" << "Não (resposta negativa)" << 1 << "Marimbondo (v.) caba";
        QTest::newRow("A-K, away to numerals") << 0 << "Ig" << "Água, rio, líquido" << 2 << "ojepé iepé (ele sozinho)";
        // clang-format on
    }

    // Tracing the "L-Z, away to A-K" row: Alt+L shows Combo2, and a click on Mandioca writes its
    // meaning. Alt+K shows Combo1, still at its first entry, and writes "Lua (Xavante)". Alt+L
    // hides Combo1 again, Combo2 still shows Mandioca, and the box gets Mandioca's meaning back.
    void optionWritesTheMeaningItsListShows()
    {
        QFETCH(int, option);
        QFETCH(QString, entry);
        QFETCH(QString, meaning);
        QFETCH(int, away);
        QFETCH(QString, awayMeaning);
        const Qt::Key mnemonics[] = {Qt::Key_K, Qt::Key_L, Qt::Key_N};
        PickList *lists[] = {w->Combo1, w->Combo2, w->Combo3};
        PickList *list = lists[option];

        key(mnemonics[option], Qt::AltModifier);
        QTRY_VERIFY(list->isVisible());
        CHECK(chooseByMouse(list, list->findText(entry)));
        QCOMPARE(w->Text1->text(), meaning);

        key(mnemonics[away], Qt::AltModifier);
        QTRY_VERIFY(lists[away]->isVisible());
        QCOMPARE(lists[away]->currentText(), mainListStarts[size_t(away)]);
        QCOMPARE(w->Text1->text(), awayMeaning);

        key(mnemonics[option], Qt::AltModifier);
        QTRY_VERIFY(list->isVisible());
        QVERIFY(!lists[away]->isVisible());
        QCOMPARE(list->currentText(), entry);
        QCOMPARE(w->Text1->text(), meaning);
    }

    // A screen reader reads an option chosen by its mnemonic as the focus
    // arrives: by then it is selected, and carries the meaning it wrote as
    // its description, which it keeps only while it keeps the focus.
    void mnemonicSelectsAtOnceWithTheMeaning_data()
    {
        // Each row gives the index of the option and the meaning of its list's first entry.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("meaning");
        // clang-format off
        QTest::newRow("Alt+K") << 0 << "Lua (Xavante)";
        QTest::newRow("Alt+L") << 1 << "Marimbondo (v.) caba";
        QTest::newRow("Alt+N") << 2 << "ojepé iepé (ele sozinho)";
        // clang-format on
    }

    // The checks follow the key at once, with no QTRY, so the focus, the check, the written
    // meaning and the option's accessible description must all be in place when the key event
    // ends. Tab moves the focus away and clears the description.
    void mnemonicSelectsAtOnceWithTheMeaning()
    {
        QFETCH(int, option);
        QFETCH(QString, meaning);
        const Qt::Key mnemonics[] = {Qt::Key_K, Qt::Key_L, Qt::Key_N};
        QRadioButton *options[] = {w->Option1, w->Option2, w->Option3};
        QRadioButton *chosen = options[option];
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);

        key(mnemonics[option], Qt::AltModifier);
        // No wait: the option is selected as the key is handled.
        QCOMPARE(QApplication::focusWidget(), chosen);
        QVERIFY(chosen->isChecked());
        QCOMPARE(w->Text1->text(), meaning);
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(chosen);
        QCOMPARE(heard->text(QAccessible::Description), meaning);

        key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != chosen);
        QCOMPARE(heard->text(QAccessible::Description), QString());
    }

    // Each entry of a list is heard with its meaning as its description:
    // what choosing it writes, the later of two rules with one key winning.
    void everyEntryIsHeardWithItsMeaning()
    {
        // The hash is filled in rule order, and insert replaces the value of an existing key, so
        // the later of two rules with one key gives the meaning. The count equals the number of
        // rules, so each rule is an entry; two entries that share a key are both heard with the
        // later meaning.
        for (PickList *list : {w->Combo1, w->Combo2, w->Combo3}) {
            QHash<QString, QString> meanings;
            for (const PhraseRule &rule : list->table().rules)
                meanings.insert(rule.key.toString(), rule.texts[0].toString());
            QCOMPARE(list->count(), int(list->table().rules.size()));
            for (int index = 0; index < list->count(); ++index) {
                const QString entry = list->itemText(index);
                QCOMPARE(list->itemData(index, Qt::AccessibleDescriptionRole).toString(),
                         meanings.value(entry));
            }
        }
        // This is the same meaning the "A-K, away to L-Z" row of
        // optionWritesTheMeaningItsListShows expects for Aaní.
        QCOMPARE(w->Combo1->itemData(1, Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Não (resposta negativa)"));
    }

    void closingEndsTheProgram_data()
    {
        // The window is closed either by Ctrl+F, the shortcut of Fechar, or by closing it directly
        // as the close box does.
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("Ctrl+F") << true;
        QTest::newRow("close box") << false;
    }

    // Form2 and Form5 are opened and Form6 hidden first, so other windows are open when the main
    // window closes. Ending the program must emit programEnded exactly once and leave no top-level
    // widget visible, whether it was a form window or some other top-level widget.
    void closingEndsTheProgram()
    {
        QFETCH(bool, byShortcut);
        registry->show<Form2>();
        registry->show<Form5>();
        registry->hide<Form6>();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QSignalSpy ended(registry, &FormRegistry::programEnded);
        if (byShortcut)
            key(Qt::Key_F, Qt::ControlModifier);
        else
            w->close();
        QCOMPARE(ended.count(), 1);
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    }
};

ZELVORIM_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
