/*
 * Tests the numbers and the window move that centre a window on its screen, and the conversion
 * from twips to pixels. Module1::centeredPosition is checked on plain twip values, Twips::toPixels
 * on integer rows, and Module1::CenterOnScreen on a real QWidget that is never shown, whose final
 * position is compared with TestSupport::centreFor.
 */
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/Module1.h"
#include "../app/Twips.h"

#include <QScreen>
#include <QWidget>

class TestModule1 : public QObject
{
    Q_OBJECT

private slots:
    // On each axis the expected offset is half of the screen minus the window, so (12000 - 4001) /
    // 2 = 3999.5. A window wider or taller than the screen gets a negative offset, as in (12000 -
    // 14000) / 2 = -1000.
    void centeredPosition_data()
    {
        QTest::addColumn<float>("screenWidth");
        QTest::addColumn<float>("screenHeight");
        QTest::addColumn<float>("windowWidth");
        QTest::addColumn<float>("windowHeight");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::newRow("even") << 12000.f << 9000.f << 4000.f << 3000.f << 4000.f << 3000.f;
        QTest::newRow("odd width gives half a twip")
            << 12000.f << 9000.f << 4001.f << 3000.f << 3999.5f << 3000.f;
        QTest::newRow("odd height") << 12000.f << 9000.f << 4000.f << 3001.f << 4000.f << 2999.5f;
        QTest::newRow("wider than the screen") << 12000.f << 9000.f << 14000.f << 3000.f << -1000.f << 3000.f;
        QTest::newRow("taller than the screen") << 12000.f << 9000.f << 4000.f << 9600.f << 4000.f << -300.f;
        QTest::newRow("exactly the screen") << 12000.f << 9000.f << 12000.f << 9000.f << 0.f << 0.f;
    }

    void centeredPosition()
    {
        QFETCH(float, screenWidth);
        QFETCH(float, screenHeight);
        QFETCH(float, windowWidth);
        QFETCH(float, windowHeight);
        QFETCH(float, left);
        QFETCH(float, top);
        const Module1::Position position =
            Module1::centeredPosition(screenWidth, screenHeight, windowWidth, windowHeight);
        QCOMPARE(position.left, left);
        QCOMPARE(position.top, top);
    }

    // The rows fix 15 twips to a pixel (9600 / 15 = 640) and round to the nearest pixel: 7 / 15 ≈
    // 0.47 gives 0, 8 / 15 ≈ 0.53 gives 1, and -1000 / 15 ≈ -66.7 gives -67.
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("9600") << 9600 << 640;
        QTest::newRow("255") << 255 << 17;
        QTest::newRow("rounds half up") << 1455 << 97;
        QTest::newRow("7 rounds down") << 7 << 0;
        QTest::newRow("8 rounds up") << 8 << 1;
        QTest::newRow("negative") << -1000 << -67;
    }

    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips), pixels);
    }

    // The window's outer rectangle, frame included, is what is centred.
    void movesTheWindowToTheMiddle_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(200, 100);
        QTest::newRow("odd") << QSize(201, 101);
        QTest::newRow("larger than the screen") << QSize(5000, 3000);
    }

    void movesTheWindowToTheMiddle()
    {
        QFETCH(QSize, size);
        QWidget window;
        window.setFixedSize(size);
        Module1::CenterOnScreen(window);
        QVERIFY(TestSupport::near(window.pos(), TestSupport::centreFor(window)));
        // The frame's top-left must equal pos(), so the point being centred is the outer corner.
        QCOMPARE(window.frameGeometry().topLeft(), window.pos());
        QCOMPARE(window.size(), size);
        if (size.width() > window.screen()->geometry().width())
            QVERIFY(window.pos().x() < 0);
    }
};

ZELVORIM_TEST_MAIN(TestModule1)
#include "tst_module1.moc"
