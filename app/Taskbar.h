#pragma once

class QWidget;

// Asks the window manager to give the window no task-bar button. Call it
// before each time the window is mapped: a window manager may drop the
// request when the window is withdrawn.
void keepOffTaskbar(QWidget &window);
