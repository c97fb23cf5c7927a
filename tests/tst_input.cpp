#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/InputLimit.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../app/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {

using TestSupport::Window;

// About ten megabytes of short lines, as a long word list pasted by a user.
QString hugeList()
{
    QString text;
    const QString line = QStringLiteral("%1 abaré, abati, abaeté, acaju, aimberê, ajuru\n");
    text.reserve(10'500'000);
    for (int number = 0; text.size() < 10'000'000; ++number)
        text += line.arg(number, 6, 10, QChar(u'0'));
    return text;
}

// The Tupi column's lines as the window starts with them; the last, after
// the final line break, is empty.
QStringList tupiLines()
{
    return Expected::tupiColumn.split(QStringLiteral("\r\n"));
}

// A column's text made of its lines.
QString column(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Every line of the box is centred: set so, and laid out so on the screen.
void verifyEveryLineCentred(const QTextEdit &box)
{
    QAbstractTextDocumentLayout *layout = box.document()->documentLayout();
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QString where = QStringLiteral("line %1, \"%2\"").arg(block.blockNumber()).arg(block.text());
        QVERIFY2(block.blockFormat().alignment() == Qt::AlignHCenter, qPrintable(where));
        layout->blockBoundingRect(block); // lays the line out
        QVERIFY2(block.layout()->textOption().alignment() & Qt::AlignHCenter, qPrintable(where));
    }
}

} // namespace

class TestInput : public QObject
{
    Q_OBJECT

    FormRegistry *registry = nullptr;

    // A control of a window, by its name.
    QWidget *control(const Window &form, const QString &name)
    {
        return form.instance(*registry)->client()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    }

    // The box the user types into: a list's line field, or a text box.
    QWidget *editableBox(const Window &form, const QString &name)
    {
        QWidget *control = this->control(form, name);
        if (auto *list = qobject_cast<PickList *>(control))
            return list->lineEdit();
        return control;
    }

    // The window shown and active, the box shown (a list that its window
    // shows only on some choice, too) and focused, the caret at its end.
    static void focusAtEnd(QWidget *box)
    {
        static_cast<FormWindow *>(box->window())->showForm();
        box->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box->window()));
        for (QWidget *control = box; !control->isWindow(); control = control->parentWidget())
            control->show();
        box->setFocus();
        if (qobject_cast<QLineEdit *>(box))
            QTest::keyClick(box, Qt::Key_End);
        else
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(box->hasFocus());
    }

private slots:
    void init() { registry = new FormRegistry; }
    void cleanup()
    {
        TestSupport::stop(registry);
        QGuiApplication::clipboard()->clear();
    }

    // No box the user can type into is left without the cap, however it is
    // built: every one-line field takes at most the cap, and every editable
    // multi-line box is a TextBox, which enforces it.
    void everyEditableBoxIsCapped()
    {
        int boxes = 0;
        for (FormWindow *shown : TestSupport::everyInstance(*registry)) {
            for (QLineEdit *field : shown->findChildren<QLineEdit *>()) {
                if (field->isReadOnly())
                    continue;
                QCOMPARE(field->maxLength(), InputLimit::maxLength);
                ++boxes;
            }
            for (QTextEdit *box : shown->findChildren<QTextEdit *>()) {
                if (box->isReadOnly())
                    continue;
                QVERIFY2(qobject_cast<TextBox *>(box), qPrintable(box->objectName()));
                ++boxes;
            }
        }
        // Three lists in the main window, three lists and two boxes in the
        // prepositions window, two lists and four boxes in the prefixes and
        // suffixes window, and the Tupi column.
        QCOMPARE(boxes, 3 + 5 + 6 + 1);
    }

    void hugePaste_data()
    {
        QTest::addColumn<Window>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("Form1 Combo1") << Window::of<Form1>() << "Combo1";
        QTest::newRow("Form1 Combo2") << Window::of<Form1>() << "Combo2";
        QTest::newRow("Form1 Combo3") << Window::of<Form1>() << "Combo3";
        QTest::newRow("Form8 Text2") << Window::of<Form8>() << "Text2";
        QTest::newRow("Form9 Combo1") << Window::of<Form9>() << "Combo1";
        QTest::newRow("Form9 Combo2") << Window::of<Form9>() << "Combo2";
        QTest::newRow("Form9 Combo3") << Window::of<Form9>() << "Combo3";
        QTest::newRow("Form9 Text5") << Window::of<Form9>() << "Text5";
        QTest::newRow("Form9 Text6") << Window::of<Form9>() << "Text6";
        QTest::newRow("Form12 Combo1") << Window::of<Form12>() << "Combo1";
        QTest::newRow("Form12 Text1") << Window::of<Form12>() << "Text1";
        QTest::newRow("Form12 Text4") << Window::of<Form12>() << "Text4";
    }

    // A paste of some ten megabytes is cut at the cap: what the box held is
    // kept, the rest of the paste follows it, and the box says it left the
    // rest out. A second paste into the full box adds nothing.
    void hugePaste()
    {
        QFETCH(Window, form);
        QFETCH(QString, box);
        QWidget *target = editableBox(form, box);
        QVERIFY(target);
        auto *field = qobject_cast<QLineEdit *>(target);
        std::unique_ptr<QSignalSpy> rejected =
            field ? std::make_unique<QSignalSpy>(field, &QLineEdit::inputRejected)
                  : std::make_unique<QSignalSpy>(static_cast<TextBox *>(target), &TextBox::inputRejected);
        CHECK(focusAtEnd(target));
        TestSupport::type(target, QStringLiteral("Abaré"));
        const QString before = TestSupport::shownText(*target);
        QVERIFY(before.endsWith(QStringLiteral("Abaré")));

        const QString list = hugeList();
        QGuiApplication::clipboard()->setText(list);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        const QString after = TestSupport::shownText(*target);
        QCOMPARE(after.size(), qsizetype(InputLimit::maxLength));
        QVERIFY(after.startsWith(before));
        QCOMPARE(after.mid(before.size()), list.left(after.size() - before.size()));
        QCOMPARE(rejected->size(), 1);

        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(TestSupport::shownText(*target), after);
        QCOMPARE(rejected->size(), 2);
    }

    // In the full Tupi column a key that would add a character or a line is
    // not taken; one that removes a character is, and then a key fits again.
    void fullColumnTakesNoKey()
    {
        auto *column = qobject_cast<TextBox *>(editableBox(Window::of<Form8>(), QStringLiteral("Text2")));
        QVERIFY(column);
        QSignalSpy rejected(column, &TextBox::inputRejected);
        CHECK(focusAtEnd(column));
        QGuiApplication::clipboard()->setText(QString(InputLimit::maxLength, QChar(u'a')));
        QTest::keyClick(column, Qt::Key_V, Qt::ControlModifier);
        const QString full = column->toPlainText();
        QCOMPARE(full.size(), qsizetype(InputLimit::maxLength));
        QCOMPARE(rejected.size(), 1);

        QTest::keyClick(column, Qt::Key_X);
        QTest::keyClick(column, Qt::Key_Return);
        QCOMPARE(column->toPlainText(), full);
        QCOMPARE(rejected.size(), 3);

        QTest::keyClick(column, Qt::Key_Backspace);
        QTest::keyClick(column, Qt::Key_X);
        QCOMPARE(column->toPlainText(), full.chopped(1) + QLatin1Char('x'));
        QCOMPARE(rejected.size(), 3);
    }

    void pastedLinesAreCentred_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("lines");
        QTest::newRow("LF") << "Aba\nAbá\nAbaeté\n" << 3;
        QTest::newRow("CR LF") << "Aba\r\nAbá\r\nAbaeté\r\n" << 3;
        QTest::newRow("no final break") << "Aba\nAbá" << 1;
    }

    // Lines pasted into the Tupi column are centred like the typed ones,
    // wherever the caret stands, and come in as they were.
    void pastedLinesAreCentred()
    {
        QFETCH(QString, pasted);
        QFETCH(int, lines);
        auto *column = qobject_cast<TextBox *>(editableBox(Window::of<Form8>(), QStringLiteral("Text2")));
        QVERIFY(column);
        const int blocksBefore = column->document()->blockCount();
        CHECK(focusAtEnd(column));
        // In the middle of the third line, "Xe   a-jucá".
        QTextCursor cursor(column->document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
        column->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(column, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(column->document()->blockCount(), blocksBefore + lines);
        QString expected = pasted;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY(
            column->toPlainText().contains(QStringLiteral("Xe") + expected + QStringLiteral("   a-jucá")));
        for (QTextBlock block = column->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.blockFormat().alignment() & Qt::AlignHCenter, qPrintable(block.text()));
    }

    void editPathsKeepTheColumnCentred_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("offset"); // -1: the end of the line
        QTest::addColumn<QStringList>("steps"); // keys, as Qt names them, or "text:" and what is typed
        QTest::addColumn<QString>("expected");
        const QStringList tupi = tupiLines();
        // The column with `removed` lines from line `at` on replaced by `inserted`.
        const auto edited = [&](qsizetype at, qsizetype removed, const QStringList &inserted) {
            QStringList lines = tupi;
            lines.remove(at, removed);
            for (const QString &added : inserted)
                lines.insert(at++, added);
            return column(lines);
        };
        const QString unchanged = column(tupi);
        const QString typed = edited(2, 0, {"Oré"});
        // clang-format off
        QTest::newRow("Ctrl+Z in a fresh window") << 0 << 0 << QStringList{"Ctrl+Z"} << unchanged;
        QTest::newRow("redo in a fresh window") << 0 << 0 << QStringList{"Ctrl+Shift+Z"} << unchanged;
        QTest::newRow("Enter on an empty line") << 1 << 0 << QStringList{"Return"} << edited(1, 0, {""});
        QTest::newRow("keypad Enter on an empty line") << 1 << 0 << QStringList{"Enter"} << edited(1, 0, {""});
        QTest::newRow("Enter twice on an empty line") << 1 << 0 << QStringList{"Return", "Return"} << edited(1, 0, {"", ""});
        QTest::newRow("Enter at the start of a line") << 2 << 0 << QStringList{"Return"} << edited(2, 0, {""});
        QTest::newRow("Enter in the middle of a line") << 2 << 2 << QStringList{"Return"} << edited(2, 1, {"Xe", "   a-jucá"});
        QTest::newRow("Enter at the end of a line") << 3 << -1 << QStringList{"Return"} << edited(4, 0, {""});
        QTest::newRow("Enter on the last, empty line") << 8 << 0 << QStringList{"Return"} << edited(8, 0, {""});
        QTest::newRow("Enter over a selection") << 2 << 0 << QStringList{"Shift+End", "Return"} << edited(2, 1, {"", ""});
        QTest::newRow("Enter over everything") << 0 << 0 << QStringList{"Ctrl+A", "Return"} << "\r\n";
        QTest::newRow("typing on a new line") << 1 << 0 << QStringList{"Return", "text:Oré"} << typed;
        QTest::newRow("typing, then undo") << 1 << 0 << QStringList{"Return", "text:Oré", "Ctrl+Z"} << edited(1, 0, {""});
        QTest::newRow("undo every edit and once more") << 1 << 0 << QStringList{"Return", "text:Oré", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"} << unchanged;
        QTest::newRow("undo, then redo") << 1 << 0 << QStringList{"Return", "text:Oré", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z"} << typed;
        QTest::newRow("lines joined, then undo") << 2 << 0 << QStringList{"Backspace", "Backspace", "Ctrl+Z", "Ctrl+Z"} << unchanged;
        QTest::newRow("everything retyped, then undo") << 0 << 0 << QStringList{"Ctrl+A", "text:Aba", "Ctrl+Z", "Ctrl+Z"} << unchanged;
        // clang-format on
    }

    // However the Tupi column is edited, from the keyboard, each of its
    // lines stays centred: the window opens with nothing to undo, Enter
    // opens a centred line wherever the caret is, and undo and redo bring
    // back centred lines.
    void editPathsKeepTheColumnCentred()
    {
        QFETCH(int, line);
        QFETCH(int, offset);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        auto *tupi = qobject_cast<TextBox *>(editableBox(Window::of<Form8>(), QStringLiteral("Text2")));
        QVERIFY(tupi);
        CHECK(focusAtEnd(tupi));
        QVERIFY(!tupi->document()->isUndoAvailable());
        QVERIFY(!tupi->document()->isRedoAvailable());
        // Nor does its context menu offer to undo or redo anything.
        const std::unique_ptr<QMenu> menu(tupi->createStandardContextMenu());
        QStringList offered;
        for (const QAction *action : menu->actions()) {
            const QString shown = TestSupport::shownCaption(action->text()).section(u'\t', 0, 0);
            if (shown == QLatin1String("Desfazer") || shown == QLatin1String("Refazer")) {
                QVERIFY2(!action->isEnabled(), qPrintable(shown));
                offered << shown;
            }
        }
        QCOMPARE(offered, (QStringList{"Desfazer", "Refazer"}));

        QTextCursor caret(tupi->document()->findBlockByNumber(line));
        caret.movePosition(offset < 0 ? QTextCursor::EndOfBlock : QTextCursor::NextCharacter,
                           QTextCursor::MoveAnchor, offset < 0 ? 1 : offset);
        tupi->setTextCursor(caret);
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("text:")))
                TestSupport::type(tupi, step.mid(5));
            else
                QTest::keySequence(tupi, QKeySequence(step, QKeySequence::PortableText));
        }
        QCOMPARE(tupi->text(), expected);
        CHECK(verifyEveryLineCentred(*tupi));
    }

    void toolkitTextsArePortuguese_data()
    {
        QTest::addColumn<Window>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("list field") << Window::of<Form1>() << "Combo1";
        QTest::newRow("result box") << Window::of<Form1>() << "Text1";
        QTest::newRow("Tupi column") << Window::of<Form8>() << "Text2";
        QTest::newRow("alphabet page") << Window::of<Form5>() << "Text1";
    }

    // The toolkit's own texts, as the standard context menu of a field
    // shows them, are Portuguese.
    void toolkitTextsArePortuguese()
    {
        QFETCH(Window, form);
        QFETCH(QString, box);
        QWidget *target = editableBox(form, box);
        QVERIFY(target);
        std::unique_ptr<QMenu> menu;
        if (auto *field = qobject_cast<QLineEdit *>(target))
            menu.reset(field->createStandardContextMenu());
        else
            menu.reset(static_cast<QTextEdit *>(target)->createStandardContextMenu());
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << TestSupport::shownCaption(action->text()).section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(texts.contains(QStringLiteral("Copiar")), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("Select All")), qPrintable(texts.join(u'|')));
    }

    void longMeaningToolTip_data()
    {
        QTest::addColumn<Window>("form");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("someWider");
        QTest::newRow("Form1 A-K") << Window::of<Form1>() << "Combo1" << QStringList{"Text1"} << false;
        QTest::newRow("Form1 L-Z") << Window::of<Form1>() << "Combo2" << QStringList{"Text1"} << true;
        QTest::newRow("Form1 numerals") << Window::of<Form1>() << "Combo3" << QStringList{"Text1"} << false;
        QTest::newRow("Form9 prepositions")
            << Window::of<Form9>() << "Combo1" << QStringList{"Text2"} << true;
        QTest::newRow("Form9 conjunctions")
            << Window::of<Form9>() << "Combo2" << QStringList{"Text5"} << false;
        QTest::newRow("Form9 adverbs") << Window::of<Form9>() << "Combo3" << QStringList{"Text6"} << false;
        QTest::newRow("Form12 prefixes")
            << Window::of<Form12>() << "Combo1" << QStringList{"Text1", "Text2", "Text3", "Text4"} << false;
        QTest::newRow("Form12 suffixes")
            << Window::of<Form12>() << "Combo2" << QStringList{"Text1", "Text2", "Text3", "Text4"} << false;
    }

    // Through every entry of every list: a result box whose text is wider
    // than the box has the whole text as its tool tip; a text that takes
    // half the box or less gives none; the box itself keeps its text and size.
    // Only some lists have a meaning wider than their box (someWider).
    void longMeaningToolTip()
    {
        QFETCH(Window, form);
        QFETCH(QString, list);
        QFETCH(QStringList, boxes);
        QFETCH(bool, someWider);
        FormWindow *owner = form.instance(*registry);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        auto *picker = qobject_cast<PickList *>(control(form, list));
        QVERIFY(picker);
        int tipped = 0, plain = 0;
        for (int entry = 0; entry < picker->count(); ++entry) {
            picker->setCurrentIndex(entry);
            picker->click();
            for (const QString &name : boxes) {
                auto *box = qobject_cast<ResultLine *>(control(form, name));
                QVERIFY(box);
                const QSize size = box->size();
                const int width = QFontMetrics(box->font()).horizontalAdvance(box->text());
                if (width > box->width()) {
                    QCOMPARE(box->toolTip(), box->text());
                    ++tipped;
                } else if (width <= box->width() / 2) {
                    QVERIFY2(box->toolTip().isEmpty(), qPrintable(box->text()));
                    ++plain;
                } else {
                    QVERIFY(box->toolTip().isEmpty() || box->toolTip() == box->text());
                }
                QCOMPARE(box->size(), size);
                QCOMPARE(box->cursorPosition(), 0);
            }
        }
        QVERIFY(plain > 0);
        QCOMPARE(tipped > 0, someWider);
    }

    // The longest meaning, 175 characters, is the main result box's tool
    // tip in full.
    void longestMeaningIsTheToolTip()
    {
        Form1 &main = registry->instance<Form1>();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QString longest;
        for (PickList *list : {main.Combo1, main.Combo2, main.Combo3}) {
            for (int entry = 0; entry < list->count(); ++entry) {
                list->setCurrentIndex(entry);
                list->click();
                if (main.Text1->text().size() > longest.size())
                    longest = main.Text1->text();
            }
        }
        QCOMPARE(longest.size(), 175);
        main.Text1->setText(longest);
        QCOMPARE(main.Text1->toolTip(), longest);
        // The option writes the meaning of the entry its list shows: the
        // first one again.
        main.Combo1->setCurrentIndex(0);
        main.Option1->click();
        QCOMPARE(main.Text1->text(), QStringLiteral("Lua (Xavante)"));
        QVERIFY(main.Text1->toolTip().isEmpty());
    }
};

ZELVORIM_TEST_MAIN(TestInput)
#include "tst_input.moc"
