#include "ProgramIcon.h"

#include <QPixmap>

namespace {
#include "icon16.xpm"
#include "icon32.xpm"

// The 32-pixel picture with every pixel doubled, for a screen of two device
// pixels to the logical one. Without it Qt would stretch the 32-pixel image
// smoothly to 64 and blur it. The 16-pixel size needs no such copy: at that
// scale the 32-pixel picture is its sharp double.
QPixmap pixelDoubled(const QPixmap &picture)
{
    QPixmap doubled = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2.0);
    return doubled;
}

} // namespace

QIcon programIcon()
{
    // Drawn once and shared by every window. The toolkit caches each size
    // it draws of an icon's pictures; a new copy of the pictures for every
    // window would fill that cache with copies of the same few pixmaps.
    static const QIcon icon = [] {
        QIcon drawn;
        const QPixmap large(icon32_xpm);
        drawn.addPixmap(QPixmap(icon16_xpm));
        drawn.addPixmap(large);
        drawn.addPixmap(pixelDoubled(large));
        return drawn;
    }();
    return icon;
}
