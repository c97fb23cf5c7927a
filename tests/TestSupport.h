#pragma once

#include "../app/FormRegistry.h"
#include "../app/Module1.h"
#include "../app/PickList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// What several test cases do alike: drive a list or a field as a user does,
// and say where a centred window belongs.
namespace TestSupport {

// Types any text into a widget, one character at a time, as a keyboard
// delivers it.
inline void type(QWidget *target, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// Makes a window the active one, as a click on its title bar would.
inline void activate(QWidget *window)
{
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Opens the list and clicks the entry, as with the mouse. The caller checks
// QTest::currentTestFailed() afterwards.
inline void chooseByMouse(PickList *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QTRY_VERIFY(!view->isVisible());
    // The offscreen platform leaves the closed popup active; a desktop gives
    // the activation back to the list's window.
    activate(list->window());
}

// Where a centred window's outer top-left belongs: its frame is the one the
// platform knows, or, where it knows none yet, the one the program expects.
inline QPoint centreFor(const QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const bool framed = window.frameGeometry() != window.geometry();
    const QSize outer =
        framed ? window.frameGeometry().size() : window.size().grownBy(Module1::expectedFrame());
    return {screen.left() + qRound((screen.width() - outer.width()) / 2.0),
            screen.top() + qRound((screen.height() - outer.height()) / 2.0)};
}

// A fresh set of windows for one test function, with the window F shown and
// active as a user would find it; nothing when it never became active.
template<class F>
F *startWith(FormRegistry *&registry)
{
    registry = new FormRegistry;
    registry->show<F>();
    F *window = &registry->instance<F>();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

inline void stop(FormRegistry *&registry)
{
    delete registry;
    registry = nullptr;
}

inline bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 1;
}

} // namespace TestSupport
