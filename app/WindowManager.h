#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// What we ask of the window manager directly, where the toolkit has no call
// for it. Both do nothing outside X11.

// Asks for no task-bar button for the window. Call it before each time the
// window is mapped: a window manager may drop the request when the window
// is withdrawn.
void keepOffTaskbar(QWidget &window);

// The frame the window manager will put around the window, asked before the
// window is first mapped; nothing when there is no window manager that
// answers such a request.
std::optional<QMargins> frameToCome(QWidget &window);
