/*
 * Applies twip layouts to widgets in pixels; placeSizedToText moves first, then lets adjustSize
 * choose the size.
 */
#include "Twips.h"

#include <QWidget>

void Twips::place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(toPixels(left, top, width, height));
}

void Twips::placeSizedToText(QWidget *control, int left, int top)
{
    control->move(toPixels(left), toPixels(top));
    control->adjustSize();
}
