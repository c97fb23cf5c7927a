#pragma once

#include <QIcon>

// The program's icon: one picture drawn at 32 x 32 and 16 x 16 pixels in
// sixteen colours, shown by every window and by the about window. It is
// made once, when first asked for, and every caller shares it.
QIcon programIcon();
