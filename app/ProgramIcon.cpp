#include "ProgramIcon.h"

#include <QPixmap>

namespace {
#include "../resources/icon16.xpm"
#include "../resources/icon32.xpm"
} // namespace

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap(icon16_xpm));
    icon.addPixmap(QPixmap(icon32_xpm));
    return icon;
}
