// Writes the program icon as PNG files for the desktop's icon theme: the
// 16 and 32 pixel pictures as drawn, and a 48 pixel one scaled from the 32
// by nearest neighbour, without blurring: every pixel of the 48 is a pixel
// of the 32, one of every two repeated (half the rows and columns twice).
#include <QImage>
#include <QString>

#include <cstdio>

namespace {
#include "icon16.xpm"
#include "icon32.xpm"
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_export OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QImage small(icon16_xpm);
    const QImage large(icon32_xpm);
    const QImage scaled = large.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const bool written = small.save(directory + QStringLiteral("/16.png"))
                         && large.save(directory + QStringLiteral("/32.png"))
                         && scaled.save(directory + QStringLiteral("/48.png"));
    return written ? 0 : 1;
}
