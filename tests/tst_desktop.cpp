#include "Expected.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ProgramIcon.h"
#include "../app/ResultLine.h"
#include "../app/TextBox.h"

#include <QAccessible>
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
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QStringLiteral("%1 in %2")
                                                                   .arg(control->objectName(),
                                                                        window->metaObject()->className())));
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
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Significado"));
        QCOMPARE(box->text(QAccessible::Value), Expected::startMeaning);
        main.Combo1->setFocus();
        QTest::keyClick(main.Combo1, Qt::Key_Down);
        QVERIFY(main.Text1->text() != Expected::startMeaning);
        QCOMPARE(box->text(QAccessible::Value), main.Text1->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(main.Combo1)->text(QAccessible::Name),
                 QStringLiteral("Vocabulário A-K"));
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
