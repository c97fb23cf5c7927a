/*
 * Checks how choosePlatform picks a window-system plugin name from an explicit request and from
 * whether X11 and Wayland are available. A non-empty request is returned as given, even with no
 * display. Otherwise X11 ("xcb") is preferred over Wayland, and with neither available there is no
 * result.
 */
#include "../app/Platform.h"

#include <QTest>

#include <optional>

// Which window system the program asks for, from what the environment
// offers. An empty expectation is "no display at all".
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("expected");
        QTest::newRow("neither") << "" << false << false << "";
        QTest::newRow("X11 only") << "" << true << false << "xcb";
        QTest::newRow("Wayland and X11") << "" << true << true << "xcb";
        QTest::newRow("Wayland only") << "" << false << true << "wayland";
        QTest::newRow("explicit, no display") << "offscreen" << false << false << "offscreen";
        QTest::newRow("explicit Wayland beside X11") << "wayland" << true << true << "wayland";
        QTest::newRow("explicit X11 on Wayland") << "xcb" << false << true << "xcb";
    }

    void choice()
    {
        QFETCH(QString, requested);
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(QString, expected);
        const std::optional<QString> chosen = choosePlatform(requested, x11, wayland);
        // An empty expected string stands for no result, so presence is checked first and the
        // value is compared only when there is one.
        QCOMPARE(chosen.has_value(), !expected.isEmpty());
        if (chosen)
            QCOMPARE(*chosen, expected);
    }
};

QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"
