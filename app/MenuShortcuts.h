#pragma once

class QWidget;

// A focused text field claims some Ctrl keys for itself (Ctrl+U deletes the
// line, for one). The window's menu shortcuts win over any control of the
// window: the controls are told not to claim them.
void keepMenuShortcuts(QWidget &window);
