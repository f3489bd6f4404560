/*
 * Checks how FormatMessage fills its %s places, which spans it reports for the arguments and where
 * its length limit lies, and that CharacterCount counts UTF-8 code points, not bytes.
 */
#include "platform/rtl/Format.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatMessage, PutsEachArgumentInItsPlace) {
    EXPECT_EQ(FormatMessage("'%s' and '%s'", {"a", "b"}).text, "'a' and 'b'");
    EXPECT_EQ(FormatMessage("no place", {"a"}).text, "no place");
    // An inserted argument is not scanned again: the first one brings a %s of its own, yet x goes
    // to the second place of the pattern.
    EXPECT_EQ(FormatMessage("%s%s", {"%s", "x"}).text, "%sx");
}

TEST(FormatMessage, TellsWhereEachArgumentStands) {
    using Spans = std::vector<TTextSpan>;
    EXPECT_EQ(FormatMessage("'%s' and '%s'", {"ab", ""}).arguments, (Spans{{1, 2}, {10, 0}}));
    EXPECT_EQ(FormatMessage("no place", {"a"}).arguments, Spans{});
    // The length is given because a plain literal would end at the NUL, and the literal is split
    // because \02 would be read as one escape.
    const std::string withNul("1\0"
                              "2",
                              3);
    EXPECT_EQ(FormatMessage("<%s>", {withNul}).arguments, (Spans{{1, 3}}));
}

TEST(FormatMessage, RefusesAResultPastTheBuffer) {
    EXPECT_EQ(FormatMessage("%s", {std::string(4096, 'a')}).text.size(), 4096u);
    EXPECT_THROW(
        {
            try {
                FormatMessage("%s!", {std::string(4096, 'a')});
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), "Format result longer than 4096 characters");
                // Thrown on, since EXPECT_THROW must still see the exception after its text is
                // checked.
                throw;
            }
        },
        EConvertError);
}

TEST(CharacterCount, CountsCodePoints) {
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("Ret\xC3\xA2ngulo"), 9u);
    EXPECT_EQ(CharacterCount("\xF0\x9F\x98\x80"), 1u);
}

} // namespace
