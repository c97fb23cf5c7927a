#include "Form9.h"

#include "../app/Taskbar.h"

#include <QShowEvent>

Form9::Form9(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Preposições, Conjunções e Advérbios"), 5490, 2895, Frame::Dialog)
{
}

void Form9::showEvent(QShowEvent *event)
{
    // The show event comes before the window is mapped.
    if (!event->spontaneous())
        keepOffTaskbar(*this);
    FormWindow::showEvent(event);
}
