// scale_icon PICTURE SIZE PNG: writes the square PICTURE as a SIZE x SIZE PNG,
// each pixel copied from the one under its centre, so a menu showing the
// icon larger gets hard edges instead of a blur.

#include <QImage>
#include <QString>

#include <cstdio>

namespace {

QImage NearestNeighbour(const QImage& picture, int size) {
    QImage scaled(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int from_x = (2 * x + 1) * picture.width() / (2 * size);
            const int from_y = (2 * y + 1) * picture.height() / (2 * size);
            scaled.setPixel(x, y, picture.pixel(from_x, from_y));
        }
    }
    return scaled;
}

int Fail(const char* what, const char* name) {
    std::fprintf(stderr, "scale_icon: %s: %s\n", what, name);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: scale_icon PICTURE SIZE PNG\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        return Fail("cannot read the picture", argv[1]);
    }
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&number);
    if (!number || size < 1 || size > 1024) {
        return Fail("the size is not a whole number from 1 to 1024", argv[2]);
    }
    if (!NearestNeighbour(picture, size).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        return Fail("cannot write", argv[3]);
    }
    return 0;
}
