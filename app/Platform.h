#pragma once

#include <QString>

#include <optional>

// Which window system the program asks the toolkit for, from what the
// environment offers: the user's own choice (QT_QPA_PLATFORM) whenever it is
// made; otherwise X11 whenever an X display is there, even on a Wayland
// desktop, since placing its own windows and keeping one off the task bar
// are X11 conventions; otherwise Wayland. Nothing when there is no display.
std::optional<QString> choosePlatform(const QString &requested, bool x11Display, bool waylandDisplay);

// The platform for this run, from the process's environment.
std::optional<QString> platformFromEnvironment();

// The one line the program prints when it has no display to show its
// windows on, and the one it prints when the window system it asked for
// could not be opened.
extern const char noDisplayMessage[];
extern const char displayFailedMessage[];

// While it lives, the toolkit's messages are held back; a fatal one, which
// the toolkit gives when no window system can be opened, prints
// displayFailedMessage instead and ends the program with status 1. When the
// guard goes, the messages held back are passed on as usual.
class PlatformStartGuard
{
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;
};
