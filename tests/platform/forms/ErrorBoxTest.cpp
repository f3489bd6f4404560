/*
 * Checks how a message and its arguments become text that shows whole and in order, and how the
 * box lays that text out, draws its icon and presents itself to screen readers. The text cases run
 * through FormatMessage and ShownMessage and compare strings. The layout cases give SetMessage a
 * text and a work area, show the box, and only then measure the lines inside it. One test changes
 * the program's scale, which outlasts a single box, and sets it back at its end.
 */
#include "platform/forms/ErrorBox.h"

#include "platform/desktop/ScaledStyle.h"
#include "platform/rtl/Format.h"

#include "tests/support/CaseName.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFormat = "'%s' is not a valid integer value";

// The arguments go along with the finished text, so that the user's part can be isolated while the
// quotes and words around it stay outside the marks.
QString Shown(const std::string& typed) {
    const TMessage message = FormatMessage(kFormat, {typed});
    return ShownMessage(message.text, message.arguments);
}

struct ShownCase {
    const char* what;
    // A std::string, not a const char*, so that a case can hold a NUL in the middle.
    std::string typed;
    QString shown;
};

class ShownText : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, ShowsTheWholeMessageAndIsolatesTheUsersText) {
    EXPECT_EQ(Shown(GetParam().typed), GetParam().shown);
}

// Isolation marks, U+2068 before and U+2069 after, appear only when the typed text holds
// right-to-left letters or direction controls: "12a" and accented Latin stay bare, while a single
// U+200E after "1" is enough to wrap it. Controls and line separators become U+FFFD one for one.
// Inside the marks the isolates must balance: a U+2069 that closes nothing is dropped, so 1,
// U+2069, 2 shows as 12, and an open U+2067 gets a closing U+2069 of its own before the outer one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownText,
    testing::Values(
        ShownCase{"PlainText", "12a", QStringLiteral("'12a' is not a valid integer value")},
        ShownCase{"NulShowsAsTheReplacementCharacter",
                  std::string("12\0"
                              "3",
                              4),
                  QStringLiteral("'12\uFFFD3' is not a valid integer value")},
        ShownCase{"OtherControlsToo", "1\t2\n3\r\x7f",
                  QStringLiteral("'1\uFFFD2\uFFFD3\uFFFD\uFFFD' is not a valid integer value")},
        ShownCase{"SeparatorsToo", "1\u20292\u2028\u0085",
                  QStringLiteral("'1\uFFFD2\uFFFD\uFFFD' is not a valid integer value")},
        ShownCase{"RightToLeftOverrideIsIsolated", "\u202E123\u05D0\u05D1\u05D0\u05DC",
                  QStringLiteral("'\u2068\u202E123\u05D0\u05D1\u05D0\u05DC\u2069' is not a valid "
                                 "integer value")},
        ShownCase{"HebrewIsIsolated", "\u05D0\u05D1",
                  QStringLiteral("'\u2068\u05D0\u05D1\u2069' is not a valid integer value")},
        ShownCase{"ArabicIsIsolated", "\u0661\u0627",
                  QStringLiteral("'\u2068\u0661\u0627\u2069' is not a valid integer value")},
        ShownCase{"LeftToRightMarkIsIsolated", "1\u200E",
                  QStringLiteral("'\u20681\u200E\u2069' is not a valid integer value")},
        ShownCase{"AStrayPopCannotEndTheIsolate", "1\u20692",
                  QStringLiteral("'\u206812\u2069' is not a valid integer value")},
        ShownCase{"AnOpenIsolateIsClosed", "\u20671\u05D0",
                  QStringLiteral("'\u2068\u20671\u05D0\u2069\u2069' is not a valid integer value")},
        ShownCase{"AClosedIsolateStays", "\u2067\u05D0\u20691",
                  QStringLiteral("'\u2068\u2067\u05D0\u20691\u2069' is not a valid integer value")},
        ShownCase{"AccentsStayAsTheyAre", "Ret\u00E2ngulo",
                  QStringLiteral("'Ret\u00E2ngulo' is not a valid integer value")}),
    CaseName());

TEST(ShownMessage, ControlsOutsideTheArgumentsShowToo) {
    // The length 3 is needed: without it the string would stop at the NUL and hold just "a".
    EXPECT_EQ(ShownMessage(std::string("a\0b", 3), {}), QStringLiteral("a\uFFFDb"));
}

// Laid out as the box lays it out, the message keeps its order from left to
// right whatever the user's text holds.
TEST(ShownMessage, TheWordsAroundTheUsersTextKeepTheirOrder) {
    for (const char* typed :
         {"\u202E123\u05D0\u05D1\u05D0\u05DC", "\u05D0\u05D1", "\u2067\u05D0"}) {
        ErrorBox box;
        // The full stop is added here because the format has none, and the last comparison looks
        // for it.
        const QString shown = Shown(typed) + u'.';
        box.SetMessage(shown, QRect(0, 0, 1024, 768));
        box.show();
        const QTextLayout& layout = *box.TextArea().document()->firstBlock().layout();
        // Positions along x tell the order of words only while they share one line, so a wrapped
        // message must stop the test here.
        ASSERT_EQ(layout.lineCount(), 1) << typed;
        const QTextLine line = layout.lineAt(0);
        // Gives where the first match of a word starts on the line. A lone quote therefore finds
        // the opening one, and "' is" the closing one.
        const auto x = [&](const QString& word) {
            return line.cursorToX(static_cast<int>(shown.indexOf(word)));
        };
        // The 1 asks for more than a pixel between the two quotes, so positions that all but
        // coincide do not pass as being in order.
        EXPECT_LT(x(QStringLiteral("'")), x(QStringLiteral("' is")) - 1) << typed;
        EXPECT_LT(x(QStringLiteral("' is")), x(QStringLiteral("valid"))) << typed;
        EXPECT_LT(x(QStringLiteral("valid")), x(QStringLiteral("value"))) << typed;
        EXPECT_LT(x(QStringLiteral("value")), x(QStringLiteral("."))) << typed;
    }
}

TEST(ErrorBoxLook, HasTheErrorIconAndOneOkButton) {
    ErrorBox box;
    // As large as the toolkit's own picture of it at 96 per inch.
    const int size = 32;
    const QImage icon = box.Icon().pixmap().toImage();
    EXPECT_EQ(icon.size(), QSize(size, size));
    // A white cross on a red disc.
    EXPECT_EQ(icon.pixelColor(size / 2, size / 2), QColor(Qt::white));
    // 32 / 2 is 16 and 32 / 6 is 5: a point in the middle column near the top, between the arms of
    // the cross, where the disc shows. The bounds on red and green leave the exact shade open.
    const QColor disc = icon.pixelColor(size / 2, size / 6);
    EXPECT_GT(disc.red(), 180);
    EXPECT_LT(disc.green(), 90);
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(box.OkButton().text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.OkButton().isDefault());
    // findChildren looks through all levels of the box, so a second button nested in some inner
    // widget would be counted too.
    EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
    EXPECT_TRUE(box.isModal());
}

// A screen reader that tells a box by its description, or else by the labels
// in it that cannot take the focus, tells the message: the text that holds it
// takes the focus.
TEST(ErrorBoxHeard, TheBoxIsDescribedByItsMessage) {
    ErrorBox box;
    const QString message = QStringLiteral("'12a' is not a valid integer value.");
    box.SetMessage(message, QRect(0, 0, 1024, 768));
    const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Description), message);
}

// Its button tells the key that presses it as the whole shortcut, not a
// mnemonic letter for a screen reader to take one character of.
TEST(ErrorBoxHeard, TheButtonTellsEnterAsItsKey) {
    ErrorBox box;
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&box.OkButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), "OK");
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_EQ(
        button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"Enter"});
    EXPECT_TRUE(button->state().defaultButton);
}

// The icon grows with the program's scale, drawn anew at each size.
TEST(ErrorBoxLook, TheIconGrowsWithTheScale) {
    // Measured before the loop installs a scale, so this is the width the larger icons are
    // multiples of: 32 gives 64 and then 96.
    const int design = ErrorBox().Icon().pixmap().width();
    for (const int scale : {2, 3}) {
        ScaledStyle::Install(scale, 1);
        // Made after Install, since the box has to be built under the scale it is tested at.
        const ErrorBox box;
        const QImage icon = box.Icon().pixmap().toImage();
        EXPECT_EQ(icon.size(), QSize(design * scale, design * scale)) << scale;
        EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2), QColor(Qt::white)) << scale;
    }
    // The scale belongs to the whole program, not to this test: left at 3, it would enlarge the
    // boxes that later tests measure.
    ScaledStyle::Install(1, 1);
}

struct FitCase {
    const char* what;
    QString text;
    QRect workArea;
    // Whether the text is too tall for the work area, so that the vertical scroll bar must show.
    bool scrolls;
};

class ErrorBoxFit : public testing::TestWithParam<FitCase> {};

// Every character is laid out on a line no wider than the text area, and the
// box fits the work area; a text taller than that scrolls.
TEST_P(ErrorBoxFit, WrapsInsideTheWorkAreaAndScrollsWhenTaller) {
    const FitCase& c = GetParam();
    ErrorBox box;
    box.SetMessage(c.text, c.workArea);
    box.show();
    EXPECT_EQ(box.Text(), c.text);
    EXPECT_LE(box.width(), c.workArea.width());
    EXPECT_LE(box.height(), c.workArea.height());

    QTextEdit& area = box.TextArea();
    // The message is a single paragraph, so the first block holds all of it; the sum of line
    // lengths below would fall short otherwise.
    const QTextLayout& layout = *area.document()->firstBlock().layout();
    int laidOut = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        EXPECT_LE(line.naturalTextWidth(), area.viewport()->width()) << "line " << i;
        laidOut += line.textLength();
    }
    // No character is lost in wrapping. The sentence around the typed text has 32 characters, so
    // 4064 letters must add up to 4096 over all lines.
    EXPECT_EQ(laidOut, c.text.size());
    // A maximum of 0 means there is nothing to scroll to sideways: the long word was broken, not
    // cut off.
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.verticalScrollBar()->maximum() > 0, c.scrolls);
    EXPECT_EQ(area.verticalScrollBar()->isVisible(), c.scrolls);
    if (!c.scrolls) {
        // With no scroll bar to reach the rest, the whole document must fit the visible height;
        // the cast drops a fraction of a pixel.
        EXPECT_GE(area.viewport()->height(), static_cast<int>(area.document()->size().height()));
    }
}

// The same 4064 letters fit without scrolling at 1920 by 1200 and need it at 640 by 300, so the
// work area decides, not the length alone. The last case has a work area 200 wide that does not
// start at 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBoxFit,
    testing::Values(
        FitCase{"ShortStaysOnOneLine", QStringLiteral("'12a' is not a valid integer value."),
                QRect(0, 0, 1024, 768), false},
        FitCase{"LongWordWraps",
                QStringLiteral("'%1' is not a valid integer value.").arg(QString(4064, u'x')),
                QRect(0, 0, 1920, 1200), false},
        FitCase{"LongAccentedWordWraps",
                QStringLiteral("'%1' is not a valid integer value.").arg(QString(4065, u'\u00E9')),
                QRect(0, 0, 1024, 768), true},
        FitCase{"TallerThanTheWorkAreaScrolls",
                QStringLiteral("'%1' is not a valid integer value.").arg(QString(4064, u'x')),
                QRect(0, 0, 640, 300), true},
        FitCase{"ANarrowWorkAreaNarrowsTheBox",
                QStringLiteral("'%1' is not a valid integer value.").arg(QString(300, u'7')),
                QRect(100, 50, 200, 600), false}),
    CaseName());

TEST(ErrorBoxFit, ALongMessageShowsNoWiderThanAComfortableLine) {
    ErrorBox box;
    box.SetMessage(QString(4064, u'x'), QRect(0, 0, 4000, 3000));
    box.show();
    // The work area is 4000 wide, so the limit met here is the box's own, 72 average characters,
    // with one pixel to spare for rounding.
    EXPECT_LE(box.TextArea().width(), 72 * box.fontMetrics().averageCharWidth() + 1);
    // At 72 average characters a line, 4064 make about 56 lines; asking for more than 10 leaves
    // room for fonts whose x is narrower than the average.
    EXPECT_GT(box.TextArea().document()->firstBlock().layout()->lineCount(), 10);
}

} // namespace
