/*
 * Picks the toolkit's window-system plugin name from the environment, and guards the toolkit's
 * start. While a PlatformStartGuard lives, every toolkit message goes to holdMessage, which stores
 * it, except a fatal one, which prints displayFailedMessage and ends the process at once. The
 * guard's destructor puts the previous handler back and replays the stored messages to it in
 * order, each with its own context. The previous handler and the held list are file-level state
 * shared by the constructor, the handler and the destructor.
 */
#include "Platform.h"

#include "Version.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

const char noDisplayMessage[] =
    ZELVORIM_NAME " precisa de uma sessão gráfica, e nenhuma foi encontrada (DISPLAY e "
                  "WAYLAND_DISPLAY não estão definidas): inicie o programa a partir da área de "
                  "trabalho.";
const char displayFailedMessage[] =
    ZELVORIM_NAME " não conseguiu abrir a sessão gráfica indicada por DISPLAY, "
                  "WAYLAND_DISPLAY ou QT_QPA_PLATFORM: verifique se ela está ativa e acessível "
                  "e inicie o programa de novo.";

std::optional<QString> choosePlatform(const QString &requested, bool x11Display, bool waylandDisplay)
{
    // An explicit request wins even with no display at all, so choosePlatform("offscreen", false,
    // false) gives "offscreen".
    if (!requested.isEmpty())
        return requested;
    // With both displays present, X11 is checked first, so (empty, true, true) gives "xcb".
    if (x11Display)
        return QStringLiteral("xcb");
    if (waylandDisplay)
        return QStringLiteral("wayland");
    return std::nullopt;
}

std::optional<QString> platformFromEnvironment()
{
    // qEnvironmentVariableIsEmpty is true for a variable that is unset or set to "", so DISPLAY=""
    // counts as no X display.
    return choosePlatform(qEnvironmentVariable("QT_QPA_PLATFORM"), !qEnvironmentVariableIsEmpty("DISPLAY"),
                          !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

namespace {

// The handler's context holds only pointers, so its strings are copied into byte arrays that the
// replay can point at later.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The toolkit's own words would be followed by an abort; the user
        // is told what is missing instead.
        std::fputs(displayFailedMessage, stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        // std::_Exit runs no destructors or atexit handlers, so the guard's replay never happens
        // and the held messages are dropped.
        std::_Exit(1);
    }
    held.append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    previousHandler = qInstallMessageHandler(holdMessage);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(previousHandler);
    // std::exchange leaves held empty before the replay starts.
    for (const HeldMessage &message : std::exchange(held, {})) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}
