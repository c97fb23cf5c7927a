#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/InputLimit.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../app/TextBox.h"
#include "../windows/Form1.h"
#include "../windows/Form12.h"
#include "../windows/Form2.h"
#include "../windows/Form3.h"
#include "../windows/Form4.h"
#include "../windows/Form5.h"
#include "../windows/Form6.h"
#include "../windows/Form7.h"
#include "../windows/Form8.h"
#include "../windows/Form9.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>

#include <map>
#include <memory>

namespace {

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

// What a user sees of a box's text: the line field of a list, or the box.
QString shownText(QWidget *box)
{
    if (auto *field = qobject_cast<QLineEdit *>(box))
        return field->text();
    return static_cast<TextBox *>(box)->toPlainText();
}

} // namespace

class TestInput : public QObject
{
    Q_OBJECT

    FormRegistry *registry = nullptr;

    // Every window of the program, created hidden.
    QList<FormWindow *> everyWindow()
    {
        return {&registry->instance<Form1>(), &registry->instance<Form2>(), &registry->instance<Form3>(),
                &registry->instance<Form4>(), &registry->instance<Form5>(), &registry->instance<Form6>(),
                &registry->instance<Form7>(), &registry->instance<Form8>(), &registry->instance<Form9>(),
                &registry->instance<Form12>()};
    }

    FormWindow *window(const QString &form)
    {
        for (FormWindow *candidate : everyWindow()) {
            if (QLatin1String(candidate->metaObject()->className()) == form)
                return candidate;
        }
        return nullptr;
    }

    // A control of a window, by its name.
    QWidget *control(const QString &form, const QString &name)
    {
        FormWindow *owner = window(form);
        if (!owner)
            return nullptr;
        QWidget *control = owner->client()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        if (auto *main = qobject_cast<Form1 *>(owner)) {
            const std::map<QString, QWidget *> byName{{QStringLiteral("Combo1"), main->Combo1},
                                                      {QStringLiteral("Combo2"), main->Combo2},
                                                      {QStringLiteral("Combo3"), main->Combo3},
                                                      {QStringLiteral("Text1"), main->Text1}};
            control = byName.count(name) ? byName.at(name) : nullptr;
        }
        return control;
    }

    // The box the user types into: a list's line field, or a text box.
    QWidget *editableBox(const QString &form, const QString &name)
    {
        QWidget *control = this->control(form, name);
        if (auto *list = qobject_cast<PickList *>(control))
            return list->lineEdit();
        return control;
    }

    // The window shown and active, the box shown (a list that its window
    // shows only on some choice, too) and focused, the caret at its end.
    bool focusAtEnd(QWidget *box)
    {
        static_cast<FormWindow *>(box->window())->showForm();
        box->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(box->window()))
            return false;
        for (QWidget *control = box; !control->isWindow(); control = control->parentWidget())
            control->show();
        box->setFocus();
        if (qobject_cast<QLineEdit *>(box))
            QTest::keyClick(box, Qt::Key_End);
        else
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        return box->hasFocus();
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
        for (FormWindow *shown : everyWindow()) {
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
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("Form1 Combo1") << "Form1" << "Combo1";
        QTest::newRow("Form1 Combo2") << "Form1" << "Combo2";
        QTest::newRow("Form1 Combo3") << "Form1" << "Combo3";
        QTest::newRow("Form8 Text2") << "Form8" << "Text2";
        QTest::newRow("Form9 Combo1") << "Form9" << "Combo1";
        QTest::newRow("Form9 Combo2") << "Form9" << "Combo2";
        QTest::newRow("Form9 Combo3") << "Form9" << "Combo3";
        QTest::newRow("Form9 Text5") << "Form9" << "Text5";
        QTest::newRow("Form9 Text6") << "Form9" << "Text6";
        QTest::newRow("Form12 Combo1") << "Form12" << "Combo1";
        QTest::newRow("Form12 Text1") << "Form12" << "Text1";
        QTest::newRow("Form12 Text4") << "Form12" << "Text4";
    }

    // A paste of some ten megabytes is cut at the cap: what the box held is
    // kept, the rest of the paste follows it, and the box says it left the
    // rest out. A second paste into the full box adds nothing.
    void hugePaste()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QWidget *target = editableBox(form, box);
        QVERIFY(target);
        auto *field = qobject_cast<QLineEdit *>(target);
        std::unique_ptr<QSignalSpy> rejected =
            field ? std::make_unique<QSignalSpy>(field, &QLineEdit::inputRejected)
                  : std::make_unique<QSignalSpy>(static_cast<TextBox *>(target), &TextBox::inputRejected);
        QVERIFY(focusAtEnd(target));
        TestSupport::type(target, QStringLiteral("Abaré"));
        const QString before = shownText(target);
        QVERIFY(before.endsWith(QStringLiteral("Abaré")));

        const QString list = hugeList();
        QGuiApplication::clipboard()->setText(list);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        const QString after = shownText(target);
        QCOMPARE(after.size(), qsizetype(InputLimit::maxLength));
        QVERIFY(after.startsWith(before));
        QCOMPARE(after.mid(before.size()), list.left(after.size() - before.size()));
        QCOMPARE(rejected->size(), 1);

        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(shownText(target), after);
        QCOMPARE(rejected->size(), 2);
    }

    // In the full Tupi column a key that would add a character or a line is
    // not taken; one that removes a character is, and then a key fits again.
    void fullColumnTakesNoKey()
    {
        auto *column = qobject_cast<TextBox *>(editableBox(QStringLiteral("Form8"), QStringLiteral("Text2")));
        QVERIFY(column);
        QSignalSpy rejected(column, &TextBox::inputRejected);
        QVERIFY(focusAtEnd(column));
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
        auto *column = qobject_cast<TextBox *>(editableBox(QStringLiteral("Form8"), QStringLiteral("Text2")));
        QVERIFY(column);
        const int blocksBefore = column->document()->blockCount();
        QVERIFY(focusAtEnd(column));
        // In the middle of the third line, "Xe   a-jucá".
        QTextCursor cursor(column->document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
        column->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(column, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(column->document()->blockCount(), blocksBefore + lines);
        QString expected = pasted;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY(column->toPlainText().contains(QStringLiteral("Xe") + expected + QStringLiteral("   a-jucá")));
        for (QTextBlock block = column->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.blockFormat().alignment() & Qt::AlignHCenter, qPrintable(block.text()));
    }

    void toolkitTextsArePortuguese_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("list field") << "Form1" << "Combo1";
        QTest::newRow("result box") << "Form1" << "Text1";
        QTest::newRow("Tupi column") << "Form8" << "Text2";
        QTest::newRow("alphabet page") << "Form5" << "Text1";
    }

    // The toolkit's own texts, as the standard context menu of a field
    // shows them, are Portuguese.
    void toolkitTextsArePortuguese()
    {
        QFETCH(QString, form);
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
                texts << QString(action->text()).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(texts.contains(QStringLiteral("Copiar")), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("Select All")), qPrintable(texts.join(u'|')));
    }

    void longMeaningToolTip_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("someWider");
        QTest::newRow("Form1 A-K") << "Form1" << "Combo1" << QStringList{"Text1"} << false;
        QTest::newRow("Form1 L-Z") << "Form1" << "Combo2" << QStringList{"Text1"} << true;
        QTest::newRow("Form1 numerals") << "Form1" << "Combo3" << QStringList{"Text1"} << false;
        QTest::newRow("Form9 prepositions") << "Form9" << "Combo1" << QStringList{"Text2"} << true;
        QTest::newRow("Form9 conjunctions") << "Form9" << "Combo2" << QStringList{"Text5"} << false;
        QTest::newRow("Form9 adverbs") << "Form9" << "Combo3" << QStringList{"Text6"} << false;
        QTest::newRow("Form12 prefixes") << "Form12" << "Combo1"
                                         << QStringList{"Text1", "Text2", "Text3", "Text4"} << false;
        QTest::newRow("Form12 suffixes") << "Form12" << "Combo2"
                                         << QStringList{"Text1", "Text2", "Text3", "Text4"} << false;
    }

    // Through every entry of every list: a result box whose text is wider
    // than the box has the whole text as its tool tip; a text that takes
    // half the box or less gives none; the box itself keeps its text and size.
    // Only some lists have a meaning wider than their box (someWider).
    void longMeaningToolTip()
    {
        QFETCH(QString, form);
        QFETCH(QString, list);
        QFETCH(QStringList, boxes);
        QFETCH(bool, someWider);
        FormWindow *owner = window(form);
        QVERIFY(owner);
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
        main.Option1->click();
        QCOMPARE(main.Text1->text(), QStringLiteral("Lua (Xavante)"));
        QVERIFY(main.Text1->toolTip().isEmpty());
    }
};

ZELVORIM_TEST_MAIN(TestInput)
#include "tst_input.moc"
