// Draws each icon at the sizes that windows show at the usual scale, so that the start need not draw them:
// draw-icons FOLDER "SIZE;..." PICTURE.svg... writes FOLDER/SIZE/PICTURE.argb, the premultiplied pixels as they are.
#include "svg/SvgPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("draw-icons FOLDER \"SIZE;...\" PICTURE.svg...\n", stderr);
        return 2;
    }
    for (const QString& side : arguments.at(2).split(';')) {
        const QString folder = arguments.at(1) + '/' + side;
        QDir().mkpath(folder);
        for (const QString& svg : arguments.mid(3)) {
            const QImage image = qv::DrawSvg(svg, QSize(side.toInt(), side.toInt()));
            QFile picture(folder + '/' + QFileInfo(svg).completeBaseName() + ".argb");
            const auto bytes = reinterpret_cast<const char*>(image.constBits());
            if (image.isNull() || !picture.open(QFile::WriteOnly) ||
                picture.write(bytes, image.sizeInBytes()) != image.sizeInBytes() || !picture.flush()) {
                std::fprintf(stderr, "draw-icons: cannot draw %s\n", qPrintable(picture.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
