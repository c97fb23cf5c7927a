#include "Module1.h"

#include "Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

QMargins seenFrame;

QMargins frameOf(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// A window is centred before it is shown, when the window manager has not yet
// told us the size of its frame. When it is first exposed the frame is known:
// if it differs from the one assumed, the window is centred again with the
// real outer size, and the frame is remembered for the windows that follow.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget &widget, QMargins assumed)
        : QObject(&widget), widget(&widget), assumed(assumed)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && widget && widget->isVisible()) {
            const QMargins actual = frameOf(*widget);
            watched->removeEventFilter(this);
            deleteLater();
            if (actual != assumed) {
                seenFrame = actual;
                Module1::CenterOnScreen(*widget);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> widget;
    QMargins assumed;
};

} // namespace

QMargins Module1::expectedFrame()
{
    return seenFrame;
}

void Module1::CenterOnScreen(QWidget &window)
{
    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const float screenWidth = float(whole.width() * Twips::perPixel);
    const float screenHeight = float(whole.height() * Twips::perPixel);

    const bool framed = window.isVisible() && window.frameGeometry() != window.geometry();
    const QMargins frame = framed ? frameOf(window) : seenFrame;
    const QSize outer = window.size().grownBy(frame);
    const Position position = centeredPosition(screenWidth, screenHeight, float(outer.width() * Twips::perPixel),
                                               float(outer.height() * Twips::perPixel));

    // Whole pixels are the window system's: round to the nearest.
    window.move(whole.left() + int(std::lround(position.left / Twips::perPixel)),
                whole.top() + int(std::lround(position.top / Twips::perPixel)));

    if (!window.isVisible()) {
        window.winId(); // the native window exists from now on, so it can be watched
        if (QWindow *handle = window.windowHandle())
            handle->installEventFilter(new FrameWatch(window, frame));
    }
}
