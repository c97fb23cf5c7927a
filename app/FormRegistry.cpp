/*
 * Builds, discards and ends the registry's windows. load ties each new window's closed signal to
 * discard and centres it. discard empties the class's slot and deletes the window later.
 * endProgram hides every window, signals programEnded and leaves the event loop.
 */
#include "FormRegistry.h"

#include "Module1.h"

#include <QCoreApplication>

FormRegistry::FormRegistry() = default;

FormRegistry::~FormRegistry()
{
    // A window already deleted reads as null through its QPointer, and deleting null does nothing.
    for (auto &[form, window] : slots_)
        delete window.data();
}

void FormRegistry::load(FormWindow &window)
{
    const QMetaObject *form = window.metaObject();
    connect(&window, &FormWindow::closed, this, [this, form] { discard(form); });
    Module1::CenterOnScreen(window);
}

void FormRegistry::discard(const QMetaObject *form)
{
    const auto found = slots_.find(form);
    if (found == slots_.end())
        return;
    FormWindow *window = found->second.data();
    slots_.erase(found);
    if (window) {
        window->hide();
        window->deleteLater();
    }
}

void FormRegistry::endProgram()
{
    for (auto &[form, window] : slots_) {
        if (window)
            window->hide();
    }
    emit programEnded();
    QCoreApplication::exit(0);
}
