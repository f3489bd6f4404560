#include "platform/rtl/Format.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatMessage, PutsEachArgumentInItsPlace) {
    EXPECT_EQ(FormatMessage("'%s' and '%s'", {"a", "b"}), "'a' and 'b'");
    EXPECT_EQ(FormatMessage("no place", {"a"}), "no place");
    EXPECT_EQ(FormatMessage("%s%s", {"%s", "x"}), "%sx");
}

TEST(FormatMessage, RefusesAResultPastTheBuffer) {
    EXPECT_EQ(FormatMessage("%s", {std::string(4096, 'a')}).size(), 4096u);
    EXPECT_THROW(
        {
            try {
                FormatMessage("%s!", {std::string(4096, 'a')});
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), "Format result longer than 4096 characters");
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
