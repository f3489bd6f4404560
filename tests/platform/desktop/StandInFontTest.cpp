#include "platform/desktop/StandInFont.h"

#include "support/CaseName.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The widest caption of the main window, in its box.
const std::vector<TextInBox> kEsquerda = {{QStringLiteral("&Topo:"), {48, 13}},
                                          {QStringLiteral("&Esquerda:"), {48, 13}}};

struct Choice {
    const char* what;
    QStringList families;
    std::vector<TextInBox> texts;
    QString family;
    int pixelSize;
    friend void PrintTo(const Choice& c, std::ostream* os) { *os << c.what; }
};

class StandInFontChoice : public testing::TestWithParam<Choice> {};

// What `text` needs in `family` at `pixels`, measured as the choice measures it.
QSize Needed(const char* family, int pixels, const char* text) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return QFontMetrics(font).size(Qt::TextShowMnemonic, QString::fromLatin1(text));
}

// The rows rest on how wide and tall the installed fonts draw: at 10 pixels
// "&Esquerda:" is 46 wide in Liberation Sans, 51 in DejaVu Sans and 46 in
// DejaVu Sans at 9 (fonts-liberation2 2.1, fonts-dejavu-core 2.37), and
// Liberation Sans is taller than 9 at 9 pixels but not at 8. Checked first,
// so that other fonts fail here, saying so, and not in the rows.
TEST_P(StandInFontChoice, TakesTheFirstInWhichEveryTextFits) {
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
    ASSERT_LE(Needed("Liberation Sans", 10, "&Esquerda:").width(), 48);
    ASSERT_GT(Needed("DejaVu Sans", 10, "&Esquerda:").width(), 48);
    ASSERT_LE(Needed("DejaVu Sans", 9, "&Esquerda:").width(), 48);
    ASSERT_GT(Needed("Liberation Sans", 9, "&Topo:").height(), 9);
    ASSERT_LE(Needed("Liberation Sans", 8, "&Topo:").height(), 9);
    const Choice& choice = GetParam();
    const QFont font = StandInFont(choice.families, 10, choice.texts);
    EXPECT_EQ(QFontInfo(font).family(), choice.family);
    EXPECT_EQ(font.pixelSize(), choice.pixelSize);
    EXPECT_TRUE(TextsFit(font, choice.texts));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandInFontChoice,
    testing::Values(
        Choice{"the first when it fits",
               {"Liberation Sans", "DejaVu Sans"},
               kEsquerda,
               "Liberation Sans",
               10},
        Choice{"a missing family is passed over",
               {"No Such Family", "Liberation Sans"},
               kEsquerda,
               "Liberation Sans",
               10},
        Choice{"a family too wide is passed over",
               {"DejaVu Sans", "Liberation Sans"},
               kEsquerda,
               "Liberation Sans",
               10},
        Choice{"where none fits the first shrinks", {"DejaVu Sans"}, kEsquerda, "DejaVu Sans", 9},
        Choice{"text too tall for its box shrinks",
               {"Liberation Sans"},
               {{QStringLiteral("&Topo:"), {48, 9}}},
               "Liberation Sans",
               8},
        Choice{"texts with room to spare change nothing",
               {"DejaVu Sans"},
               {{QStringLiteral("&Esquerda:"), {200, 40}}},
               "DejaVu Sans",
               10}),
    CaseName());

TEST(StandInFont, WithNoCandidateInstalledShrinksTheSystemsFont) {
    const QFont font = StandInFont({QStringLiteral("No Such Family")}, 10, kEsquerda);
    EXPECT_EQ(QFontInfo(font).family(),
              QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    EXPECT_TRUE(TextsFit(font, kEsquerda));
    // As large as it can be.
    if (font.pixelSize() < 10) {
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_FALSE(TextsFit(larger, kEsquerda));
    }
}

} // namespace
