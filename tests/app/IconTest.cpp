/*
 * Compares icon files of several sizes with the 32 by 32 picture they derive from. Both are
 * converted to ARGB32 so that raw pixel values can be compared whatever format the files use.
 */
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

class Icon : public testing::TestWithParam<int> {};

// Each pixel of the theme's icon is the picture's pixel under its centre:
// hard edges at every size, no colour the picture does not have.
TEST_P(Icon, CopiesThePicturePixelUnderEachCentre) {
    const int size = GetParam();
    const QImage picture = QImage(FIGURAS_PICTURE).convertToFormat(QImage::Format_ARGB32);
    const QString file = QString("%1/%2x%2/figuras.png").arg(FIGURAS_ICONS).arg(size);
    const QImage icon = QImage(file, "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    // A file that cannot be loaded gives a null image of size 0 by 0 and stops here, before any
    // pixel is read.
    ASSERT_EQ(icon.size(), QSize(size, size)) << file.toStdString();

    int wrong = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double scale = 32.0 / size;
            // At size 128 the scale is 0.25, so x = 127 gives 31.875 and reads column 31, the
            // picture's last.
            const QRgb expected = picture.pixel(static_cast<int>((x + 0.5) * scale),
                                                static_cast<int>((y + 0.5) * scale));
            // Counting goes on after the fifth mismatch, but the messages stop.
            if (icon.pixel(x, y) != expected && ++wrong <= 5) {
                ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex
                              << icon.pixel(x, y) << ", not " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Icon, testing::Values(32, 48, 64, 128),
                         [](const testing::TestParamInfo<int>& info) {
                             return "size_" + std::to_string(info.param);
                         });

} // namespace
