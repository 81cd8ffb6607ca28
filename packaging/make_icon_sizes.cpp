// numbora_icon_sizes <picture> <theme directory> <name> <size>...: the program's icon in the
// icon theme's sizes, as <theme directory>/<size>x<size>/apps/<name>.png. The icon is drawn
// on a 32-pixel grid; larger sizes repeat its pixels, so that its edges stay sharp, and
// smaller ones are smoothed.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s picture theme-directory name size...\n", argv[0]);
        return 2;
    }
    const QImage icon =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QString theme = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        const Qt::TransformationMode mode =
            size >= icon.width() ? Qt::FastTransformation : Qt::SmoothTransformation;
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        if (!QDir().mkpath(dir) ||
            !icon.scaled(size, size, Qt::IgnoreAspectRatio, mode).save(dir + "/" + name + ".png")) {
            std::fprintf(stderr, "%s: cannot write the %d-pixel icon\n", argv[0], size);
            return 1;
        }
    }
    return 0;
}
