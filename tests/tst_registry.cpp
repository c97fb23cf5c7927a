#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/Module1.h"
#include "../app/ProgramIcon.h"
#include "../windows/Form1.h"
#include "../windows/Form2.h"
#include "../windows/Form5.h"

#include <QFile>
#include <QIcon>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

#include <malloc.h>

using TestSupport::centreFor;
using TestSupport::near;
using TestSupport::Window;

namespace {

// The memory this process holds in RAM, in kilobytes, as the kernel counts
// it; -1 where the kernel does not say.
qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The heap memory this process has in use, in kilobytes: what it allocated
// and has not freed, wherever it lies, whether or not freed memory around it
// is still resident.
qint64 heapInUseKilobytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64((heap.uordblks + heap.hblkhd) / 1024);
}

// Every secondary window, each of which its close box discards.
void addSecondaryWindowRows()
{
    QTest::addColumn<Window>("form");
    for (const Window &window : TestSupport::everyWindow) {
        if (!(window == Window::of<Form1>()))
            QTest::newRow(qPrintable(window.name())) << window;
    }
}

} // namespace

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

    void reopeningDoesNotGrowMemory_data() { addSecondaryWindowRows(); }

    // A window opened and closed with its close box, over and over, costs
    // no more memory once the program has settled: after the first 50
    // cycles, 450 more add less than a megabyte.
    void reopeningDoesNotGrowMemory()
    {
#ifdef ZELVORIM_SANITIZE
        // The sanitizer's allocator holds freed memory back in quarantine
        // and counts its own shadow memory as resident, so the resident size
        // says nothing about what the program keeps.
        QSKIP("The resident size under the address sanitizer is its allocator's, not the program's");
#endif
        QFETCH(Window, form);
        // Each window starts from an empty pixmap cache, which the windows
        // before it may have filled to its limit, and with the memory they
        // freed given back, so that it cannot grow into what they left.
        QPixmapCache::clear();
        malloc_trim(0);
        FormRegistry registry;
        qint64 settled = -1, settledHeap = -1;
        for (int cycle = 1; cycle <= 500; ++cycle) {
            FormWindow *window = form.instance(registry);
            window->showForm();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The window system asks a new window's icon for each of its
            // sizes, for the title bar and the task bar; the offscreen
            // platform draws neither, so the test asks as a desktop would.
            const QIcon icon = window->windowIcon();
            for (const QSize &size : icon.availableSizes())
                QVERIFY(!icon.pixmap(size).isNull());
            QVERIFY(window->close());
            QVERIFY(!form.existing(registry));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(form.instancesAlive(), 0);
            if (cycle == 50) {
                settled = residentKilobytes();
                settledHeap = heapInUseKilobytes();
            }
        }
        QVERIFY(settled > 0);
        const qint64 grown = residentKilobytes() - settled;
        QVERIFY2(grown < 1024,
                 qPrintable(QStringLiteral("%1 kB more resident after 450 reopens").arg(grown)));
        // The same of the heap in use, which memory freed by the windows
        // tested before this one cannot hide.
        const qint64 grownHeap = heapInUseKilobytes() - settledHeap;
        QVERIFY2(grownHeap < 1024,
                 qPrintable(QStringLiteral("%1 kB more in use after 450 reopens").arg(grownHeap)));
    }

    // Every window with an icon shows the one program icon, not a copy of
    // its own, a window built afresh after its close box too.
    void everyWindowSharesTheOneIcon()
    {
        FormRegistry registry;
        const qint64 icon = programIcon().cacheKey();
        for (FormWindow *window : TestSupport::everyInstance(registry)) {
            if (qobject_cast<Form9 *>(window))
                continue; // its dialog frame shows no icon
            QCOMPARE(window->windowIcon().cacheKey(), icon);
        }
        registry.show<Form8>();
        QPointer<Form8> first = registry.existing<Form8>();
        QVERIFY(first->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(registry.instance<Form8>().windowIcon().cacheKey(), icon);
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
