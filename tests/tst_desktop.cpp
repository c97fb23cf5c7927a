#include "Expected.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ProgramIcon.h"
#include "../app/ResultLine.h"
#include "../app/TextBox.h"

#include <QAccessible>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The controls of a window itself, not of the pop-up lists it owns.
QList<QWidget *> controlsOf(QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->window() == &window)
            controls << control;
    }
    return controls;
}

} // namespace

// What a desktop expects of every window: a screen reader can name every
// control that takes the focus, and no caption is cut.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // A CR LF in a multi-line box is one line break, and the box gives its
    // text back as it was given.
    void crLfIsOneLineBreak()
    {
        TextBox box(QStringLiteral("Caixa"), TextBox::Lines::Centred, TextBox::Access::ReadOnly,
                    TextBox::ScrollBar::None, nullptr);
        const QString text = QStringLiteral("Em Tupi\r\n\r\nXe   a-jucá\r\n");
        box.setText(text);
        QCOMPARE(box.document()->blockCount(), 4);
        QCOMPARE(box.document()->findBlockByNumber(2).text(), QStringLiteral("Xe   a-jucá"));
        QVERIFY(!box.toPlainText().contains(QChar(u'\r')));
        QCOMPARE(box.text(), text);
        QCOMPARE(box.document()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    // At any scale the windows keep their layout, twice as many device
    // pixels at twice the scale, and the icon is drawn pixel for pixel, not
    // stretched smoothly.
    void sharpAtTheScreensScale()
    {
        FormRegistry registry;
        registry.show<Form2>();
        Form2 &about = registry.instance<Form2>();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const qreal scale = about.devicePixelRatioF();
        QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        QCOMPARE(about.size(), QSize(211, 83));
        const QImage icon = programIcon().pixmap(QSize(32, 32), scale).toImage();
        QCOMPARE(icon.size(), QSize(32, 32) * scale);
        const int step = int(scale);
        for (int y = 0; y < icon.height(); y += step) {
            for (int x = 0; x < icon.width(); x += step)
                QCOMPARE(icon.pixel(x + step - 1, y + step - 1), icon.pixel(x, y));
        }
    }

    void everyFocusableControlHasAName()
    {
        FormRegistry registry;
        for (FormWindow *window : TestSupport::everyInstance(registry)) {
            QAccessibleInterface *windowInterface = QAccessible::queryAccessibleInterface(window);
            QVERIFY(windowInterface);
            QVERIFY2(!windowInterface->text(QAccessible::Name).isEmpty(), window->metaObject()->className());
            for (QWidget *control : controlsOf(*window)) {
                if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                    continue;
                QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
                QVERIFY(interface);
                const QString name = interface->text(QAccessible::Name);
                const QByteArray where = QStringLiteral("%1 %2 in %3")
                                             .arg(QString::fromLatin1(control->metaObject()->className()),
                                                  control->objectName(), window->metaObject()->className())
                                             .toUtf8();
                if (interface->role() == QAccessible::EditableText) {
                    // A box is heard as its text; what it is for is its
                    // description, and no name stands in for its text.
                    QVERIFY2(name.isEmpty(), where.constData());
                    QVERIFY2(!interface->text(QAccessible::Description).trimmed().isEmpty(),
                             where.constData());
                    QCOMPARE(interface->text(QAccessible::Value), TestSupport::shownText(*control));
                    continue;
                }
                QVERIFY2(!name.trimmed().isEmpty(), where.constData());
                QVERIFY2(!name.contains(QChar(u'&')), qPrintable(name));
            }
        }
    }

    void resultBoxesSpeakTheirText()
    {
        FormRegistry registry;
        registry.show<Form1>();
        Form1 &main = registry.instance<Form1>();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(main.Text1);
        QCOMPARE(box->text(QAccessible::Name), QString());
        QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Significado"));
        QCOMPARE(box->text(QAccessible::Value), Expected::startMeaning);
        main.Combo1->setFocus();
        QTest::keyClick(main.Combo1, Qt::Key_Down);
        QVERIFY(main.Text1->text() != Expected::startMeaning);
        QCOMPARE(box->text(QAccessible::Value), main.Text1->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(main.Combo1)->text(QAccessible::Name),
                 QStringLiteral("Vocabulário A-K"));
    }

    // A screen reader hears every label as the text it shows, the grammar
    // heading as the heading of each part in turn.
    void labelsAreHeardAsShown()
    {
        FormRegistry registry;
        const QList<FormWindow *> windows = TestSupport::everyInstance(registry);
        registry.show<Form6>();
        Form6 &grammar = registry.instance<Form6>();
        QStringList headings;
        for (int part = 1; part <= 8; ++part) {
            for (FormWindow *window : windows) {
                for (QLabel *label : window->findChildren<QLabel *>()) {
                    if (!label->pixmap().isNull())
                        continue;
                    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(label);
                    QCOMPARE(interface->role(), QAccessible::StaticText);
                    QCOMPARE(interface->text(QAccessible::Name), label->text());
                }
            }
            headings << QAccessible::queryAccessibleInterface(grammar.Label1)->text(QAccessible::Name);
            grammar.Command2->click();
        }
        QStringList expected;
        for (const Expected::GrammarPart &part : Expected::grammarParts)
            expected << QString::fromUtf16(part.heading);
        QCOMPARE(headings, expected);
        QCOMPARE(QAccessible::queryAccessibleInterface(grammar.Label1)->text(QAccessible::Description),
                 QStringLiteral("Título da parte"));
    }

    // Every pick list is the toolkit's own combo box to a screen reader, with
    // a name that says what the list holds and its current text as its value:
    // its entries in order as the items of a list, the entry chosen selected
    // and the list's edit field; an action opens the list.
    void pickListsKeepTheComboBoxInterface()
    {
        FormRegistry registry;
        QList<PickList *> lists;
        for (FormWindow *window : TestSupport::everyInstance(registry))
            lists << window->findChildren<PickList *>();
        QCOMPARE(lists.size(), 8);
        for (PickList *list : lists) {
            const QStringList entries = list->table().entries();
            QAccessibleInterface *combo = QAccessible::queryAccessibleInterface(list);
            QVERIFY(combo);
            QCOMPARE(combo->role(), QAccessible::ComboBox);
            QVERIFY(!list->accessibleName().isEmpty());
            QCOMPARE(combo->text(QAccessible::Name), list->accessibleName());
            QCOMPARE(combo->text(QAccessible::Value), entries.first());
            QVERIFY(combo->actionInterface());
            QVERIFY(combo->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::showMenuAction()));

            QCOMPARE(combo->childCount(), 2);
            QAccessibleInterface *items = combo->child(0);
            QCOMPARE(items->role(), QAccessible::List);
            QCOMPARE(items->parent(), combo);
            QCOMPARE(items->childCount(), int(entries.size()));
            for (int i = 0; i < entries.size(); ++i)
                QCOMPARE(items->child(i)->text(QAccessible::Name), entries.at(i));
            QAccessibleInterface *field = combo->child(1);
            QCOMPARE(field->object(), list->lineEdit());
            QCOMPARE(combo->indexOfChild(field), 1);
            QVERIFY(items->child(0)->state().selected);

            // A choice by keyboard moves the selection to the entry chosen.
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(combo->text(QAccessible::Value), entries.at(1));
            QCOMPARE(combo->text(QAccessible::Name), list->accessibleName());
            QVERIFY(!items->child(0)->state().selected);
            QVERIFY(items->child(1)->state().selected);
            QCOMPARE(items->indexOfChild(items->child(1)), 1);

            // Typing changes the value, and neither adds an entry nor moves
            // the selection.
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), QStringLiteral("xyz"));
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
            QCOMPARE(combo->text(QAccessible::Value), QStringLiteral("xyz"));
            QCOMPARE(items->childCount(), int(entries.size()));
            QVERIFY(items->child(1)->state().selected);
        }
    }

    // Every caption that does not wrap fits its control in the control's
    // own font, whichever part of the course the grammar window shows.
    void noCaptionIsCut()
    {
        FormRegistry registry;
        const QList<FormWindow *> windows = TestSupport::everyInstance(registry);
        registry.show<Form6>();
        Form6 &grammar = registry.instance<Form6>();
        for (int part = 1; part <= 8; ++part) {
            CHECK(TestSupport::choosePart(grammar, part));
            for (FormWindow *window : windows) {
                for (QWidget *control : controlsOf(*window))
                    CHECK(TestSupport::verifyCaptionFits(*control));
            }
        }
    }
};

ZELVORIM_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
