#include "Module1.h"

#include "Twips.h"
#include "WindowManager.h"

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
    FrameWatch(QWidget &widget, QMargins assumed) : QObject(&widget), widget(&widget), assumed(assumed) {}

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
    // The native window exists from here on: the window manager can be
    // asked about it, and it can be watched until it is first exposed.
    const bool shown = window.isVisible();
    window.winId();

    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const float screenWidth = float(whole.width() * Twips::perPixel);
    const float screenHeight = float(whole.height() * Twips::perPixel);

    // The frame the toolkit knows of (on X11, none before the first map),
    // else the one our windows have had, else the one the window manager
    // says it will give.
    const QMargins known = frameOf(window);
    if (known.isNull() && seenFrame.isNull()) {
        if (const std::optional<QMargins> asked = frameToCome(window))
            seenFrame = *asked;
    }
    const QMargins frame = known.isNull() ? seenFrame : known;
    const QSize outer = window.size().grownBy(frame);
    const Position position =
        centeredPosition(screenWidth, screenHeight, float(outer.width() * Twips::perPixel),
                         float(outer.height() * Twips::perPixel));

    // Whole pixels are the window system's: round to the nearest. The
    // toolkit places a window by its outer corner as far as it knows the
    // frame; the rest of the frame is added here.
    const QPoint outerCorner(whole.left() + int(std::lround(position.left / Twips::perPixel)),
                             whole.top() + int(std::lround(position.top / Twips::perPixel)));
    window.move(outerCorner + QPoint(frame.left() - known.left(), frame.top() - known.top()));

    if (!shown) {
        if (QWindow *handle = window.windowHandle())
            handle->installEventFilter(new FrameWatch(window, frame));
    }
}
