#pragma once

#include <QRect>

class QWidget;

// Layout is given in twips, 1/1440 inch: 15 twips to a pixel at 96 dpi.
// Qt's device-independent pixels are 96-dpi pixels, so scaling for high
// density screens is Qt's business, not ours.
namespace Twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + perPixel / 2) / perPixel : -((-twips + perPixel / 2) / perPixel);
}

constexpr QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// Puts a control at its design position and size, in twips within the
// client area of its window.
void place(QWidget *control, int left, int top, int width, int height);

// Puts a control that sizes itself (a one-line label takes the size of its
// caption in the dialog font) with its top-left corner at the given point.
void placeSizedToText(QWidget *control, int left, int top);

} // namespace Twips
