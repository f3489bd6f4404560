// The main window where neither the design's font nor its usual stand-in is
// installed, only DejaVu's core families.

#include "ui/Principal.h"

#include "platform/forms/Application.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>

namespace {

// Set before the toolkit starts and reads its fonts, which is in main().
const bool kOnlyDejaVu = qputenv("FONTCONFIG_FILE", FIGURAS_DEJAVU_ONLY);

class DejaVuOnly : public testing::TestWithParam<int> {
protected:
    DejaVuOnly() { application.CreateForm(form, GetParam()); }

    TApplication application{"figuras"};
    TForm1* form = nullptr;
};

TEST_P(DejaVuOnly, PicksAStandInWhoseCaptionsFitTheirBoxes) {
    ASSERT_TRUE(kOnlyDejaVu);
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        << "fontconfig sees more than DejaVu";
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        << "fonts-dejavu-core is missing";
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(QFontInfo(form->Widget()->font()).family(), "DejaVu Sans");
    // At 10 pixels "&Esquerda:" is 51 wide in DejaVu Sans: one pixel less fits
    // its 48. Checked of the installed DejaVu before it is relied on.
    if (GetParam() == 96) {
        QFont dejaVu(QStringLiteral("DejaVu Sans"));
        const auto width = [&dejaVu](int pixels) {
            dejaVu.setPixelSize(pixels);
            return QFontMetrics(dejaVu).size(Qt::TextShowMnemonic, "&Esquerda:").width();
        };
        ASSERT_GT(width(10), 48);
        ASSERT_LE(width(9), 48);
        EXPECT_EQ(form->Widget()->font().pixelSize(), 9);
    }
    for (const TLabel* label : {form->lbTopo, form->lbEsquerda, form->lbLargura, form->lbAltura}) {
        const QSize text =
            QFontMetrics(label->Widget()->font())
                .size(Qt::TextShowMnemonic, QString::fromStdString(label->Caption()));
        EXPECT_LE(text.width(), label->Width()) << label->Name();
        EXPECT_LE(text.height(), label->Height()) << label->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, DejaVuOnly, testing::Values(96, 144),
                         [](const auto& info) { return std::to_string(info.param) + "ppi"; });

} // namespace
