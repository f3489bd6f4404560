/*
 * Pins down which texts StrToInt reads as a 32-bit integer and the exact message it throws for the
 * others. Accepted and rejected texts stand in two tables, one test a row, named by SpelledName.
 * RejectionOf turns the exception into a string, so that rejections compare as plain text; the
 * last tests use it for the message's length limit and for percent signs.
 */
#include "platform/rtl/StrToInt.h"
#include "platform/rtl/Exception.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The message StrToInt rejects the text with; "accepted" if it does not.
std::string RejectionOf(const std::string& text) {
    // Only EConvertError becomes text; an exception of another type leaves here and fails the
    // test.
    try {
        StrToInt(text);
        return "accepted";
    } catch (const EConvertError& e) {
        return e.Message();
    }
}

struct Accepted {
    std::string text;
    std::int32_t value;
    friend void PrintTo(const Accepted& a, std::ostream* os) { *os << '"' << a.text << '"'; }
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, GivesTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hexadecimal fills the 32 bits and is read as signed, so "$80000000" is INT32_MIN and "$FFFFFFFF"
// is -1. Leading zeros do not count towards the width: "$0FFFFFFFF" has nine digits and is still
// -1. The lowest decimal accepted here is -2147483647; one less stands among the rejected texts.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntAccepts,
    testing::Values(
        // decimal
        Accepted{"0", 0}, Accepted{"15", 15}, Accepted{"  15", 15}, Accepted{"+7", 7},
        Accepted{"-7", -7}, Accepted{"-0", 0}, Accepted{"+0", 0}, Accepted{"007", 7},
        Accepted{"000000000000000000012", 12}, Accepted{"65536", 65536}, Accepted{"-1", -1},
        // both ends of the range
        Accepted{"2147483647", 2147483647}, Accepted{"-2147483647", -2147483647},
        Accepted{"+2147483647", 2147483647},
        // hexadecimal
        Accepted{"$1F", 31}, Accepted{"$1f", 31}, Accepted{"$0", 0}, Accepted{"$aBcDeF", 0xABCDEF},
        Accepted{"  $10", 16}, Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$80000000", INT32_MIN},
        Accepted{"$FFFFFFFF", -1}, Accepted{"$00000000000000FF", 255}, Accepted{"$0FFFFFFFF", -1}),
    [](const auto& info) { return "text_" + SpelledName(info.param.text); });

class StrToIntRejects : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntRejects, QuotesTheWholeText) {
    const std::string& text = GetParam();
    // Nothing is trimmed from the quoted text: "15 " comes back with its trailing space inside the
    // quotes.
    EXPECT_EQ(RejectionOf(text), "'" + text + "' is not a valid integer value");
}

// "4294967296" would wrap to 0 in 32 bits, so its rejection shows that overflow is noticed. The
// text with a NUL needs its length of 4 given, and its literal is split because "\03" would be
// read as a single escape. SpelledName keeps the names apart where CaseName would turn "+" and "-"
// both into "_".
INSTANTIATE_TEST_SUITE_P(Table, StrToIntRejects,
                         testing::Values(
                             // nothing to read
                             "", " ", "   ", "-", "+", "$", "  -",
                             // signs and "$" together or twice
                             "-$1", "+$1", "$-1", "$+1", "--1", "+-1", "-+1", "$$1",
                             // anything but leading spaces around the number
                             "15 ", " 15 ", "1 5", "\t15", "15\t", "12a", "a12", "1.0", "1,000",
                             "0x10", "$G", "$1G", "1e3", "\xEF\xBC\x91", "12\xC3\xA9",
                             // a text with a NUL is quoted whole, not cut there
                             std::string("12\0"
                                         "3",
                                         4),
                             // past the ends of the range
                             "2147483648", "-2147483648", "+2147483648", "4294967295", "4294967296",
                             "21474836470", "99999999999999999999", "-99999999999",
                             // hexadecimal beyond 32 bits
                             "$100000000", "$FFFFFFFFF", "$123456789"),
                         [](const auto& info) { return "text_" + SpelledName(info.param); });

TEST(StrToIntMessage, TextUpToTheBufferIsQuoted) {
    // The fixed part of the message is 31 characters: 4065 more make 4096.
    const std::string text(4065, 'x');
    EXPECT_EQ(RejectionOf(text), "'" + text + "' is not a valid integer value");
}

TEST(StrToIntMessage, TextPastTheBufferGivesTheLengthError) {
    // 4066 and the fixed 31 make 4097, one too many. The length error then takes the place of the
    // usual message, also for a text of digits only.
    for (const std::string& text : {std::string(4066, 'x'), std::string(1 << 20, '9')}) {
        EXPECT_EQ(RejectionOf(text), "Format result longer than 4096 characters");
    }
}

TEST(StrToIntMessage, CharactersAreCountedNotBytes) {
    // 4065 two-byte characters still fit; they are kept as typed.
    std::string text;
    // The text is 8130 bytes long, yet with the fixed part it counts as 4096 characters; one more
    // character below tips it over.
    for (int i = 0; i < 4065; ++i) {
        text += "\xC3\xA9";
    }
    EXPECT_EQ(RejectionOf(text), "'" + text + "' is not a valid integer value");
    EXPECT_EQ(RejectionOf(text + "\xC3\xA9"), "Format result longer than 4096 characters");
}

TEST(StrToIntMessage, FormatCharactersInTheTextStayText) {
    // These would be taken for directives if the text became part of the format string instead of
    // an argument to it.
    for (const std::string text : {"%s", "%d%n%x", "100%", "%"}) {
        EXPECT_EQ(RejectionOf(text), "'" + text + "' is not a valid integer value");
    }
}

} // namespace
