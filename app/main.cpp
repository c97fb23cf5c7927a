/*
 * Takes the display platform from the environment, failing with a message when there is none, then
 * starts the toolkit on it and shows the main window.
 */
#include "Application.h"
#include "FormRegistry.h"
#include "Platform.h"

#include "../windows/Form1.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    const std::optional<QString> platform = platformFromEnvironment();
    if (!platform) {
        std::fputs(noDisplayMessage, stderr);
        std::fputc('\n', stderr);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", platform->toLocal8Bit());

    // Arguments are ignored: the toolkit is given none of them either.
    int toolkitArgc = argc > 0 ? 1 : 0;
    auto guard = std::make_unique<PlatformStartGuard>();
    QApplication app(toolkitArgc, argv);
    // Dropping the guard right after construction makes it cover only the toolkit's start-up.
    guard.reset();
    configureApplication(app);
    FormRegistry registry;
    registry.show<Form1>();
    return app.exec();
}
