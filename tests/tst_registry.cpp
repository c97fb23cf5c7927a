#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/Module1.h"
#include "../windows/Form1.h"
#include "../windows/Form2.h"
#include "../windows/Form5.h"

#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

using TestSupport::centreFor;
using TestSupport::near;

// The life of a window: created hidden and centred on first reference, kept
// with its state and place while hidden, built afresh after its close box.
class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void firstReferenceCreatesOneHiddenCentredInstance()
    {
        FormRegistry registry;
        QVERIFY(!registry.existing<Form5>());
        Form5 &window = registry.instance<Form5>();
        QVERIFY(!window.isVisible());
        QVERIFY(near(window.pos(), centreFor(window)));
        QCOMPARE(&registry.instance<Form5>(), &window);
        QCOMPARE(registry.existing<Form5>(), &window);
        QVERIFY(!registry.existing<Form2>());
    }

    void hideBeforeShowCreatesItCentred()
    {
        FormRegistry registry;
        registry.hide<Form5>();
        Form5 *window = registry.existing<Form5>();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        registry.show<Form5>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(near(window->pos(), centreFor(*window)));
    }

    void hideAndShowKeepPlaceAndState()
    {
        FormRegistry registry;
        registry.show<Form5>();
        Form5 *window = registry.existing<Form5>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->move(window->pos() + QPoint(37, 23));
        const QPoint moved = window->pos();
        registry.hide<Form5>();
        QVERIFY(!window->isVisible());
        registry.show<Form5>();
        QCOMPARE(registry.existing<Form5>(), window);
        QCOMPARE(window->pos(), moved);
        // Showing a window that is already visible leaves it where it is.
        registry.show<Form5>();
        QCOMPARE(window->pos(), moved);
    }

    void closeBoxDiscardsAndTheNextReferenceIsFresh()
    {
        FormRegistry registry;
        registry.show<Form2>();
        QPointer<Form2> first = registry.existing<Form2>();
        QVERIFY(QTest::qWaitForWindowExposed(first.data()));
        first->move(first->pos() + QPoint(50, 40));
        QVERIFY(first->close());
        QVERIFY(!registry.existing<Form2>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        registry.show<Form2>();
        Form2 *second = registry.existing<Form2>();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QTRY_VERIFY(near(second->pos(), centreFor(*second)));
    }

    void closingTheMainWindowEndsTheProgram()
    {
        FormRegistry registry;
        registry.show<Form1>();
        registry.show<Form2>();
        registry.hide<Form5>();
        Form1 *main = registry.existing<Form1>();
        QSignalSpy ended(&registry, &FormRegistry::programEnded);
        main->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!registry.existing<Form2>()->isVisible());
        QVERIFY(!main->isVisible());
    }

    void windowsAreFixedWithoutMinimiseOrMaximise()
    {
        FormRegistry registry;
        const QList<QWidget *> windows{&registry.instance<Form1>(), &registry.instance<Form2>(),
                                       &registry.instance<Form5>()};
        for (QWidget *window : windows) {
            QCOMPARE(window->minimumSize(), window->maximumSize());
            const Qt::WindowFlags flags = window->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(!window->windowIcon().isNull());
        }
    }
};

ZELVORIM_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
