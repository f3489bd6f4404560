/*
 * Checks ParseLayout against trees written out by hand and against the errors it must throw. The
 * table cases build their expected tree with the small value helpers and compare it through Same,
 * while Dump only supplies the text shown on a mismatch. Further tests generate what a table could
 * not hold: nesting at and past the depth limit, very long tokens and thousands of lines. The last
 * two feed it seeded random or damaged text and accept either a tree or an ELayoutError, as long
 * as the line numbers fall inside the text.
 */
#include "platform/forms/LayoutParser.h"
#include "support/LayoutText.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The text is passed separately, so the name serves the error messages: they start with it, as in
// "Principal.layout:65:", and SplitLayoutError is given the same name to take them apart.
const char* const kFile = "Principal.layout";

LayoutValue Int(std::int32_t value) {
    return LayoutValue{value};
}
// The std::string parameter turns a literal into a string first, so that no const char* is left to
// be matched against the kinds of value, bool among them.
LayoutValue Str(std::string text) {
    return LayoutValue{std::move(text)};
}
LayoutValue Bool(bool value) {
    return LayoutValue{value};
}
// The wrapper makes a bare word a different kind of value from a string of the same characters, as
// alClient differs from "alClient" in quotes.
LayoutValue Id(std::string name) {
    return LayoutValue{LayoutIdentifier{std::move(name)}};
}
// An empty vector still gives a list, which is what the cases "A = []" and "B = [  ]" expect.
LayoutValue List(std::vector<std::string> items) {
    return LayoutValue{std::move(items)};
}

// The line is the one the object's class and name stand on, counted from 1 with comments and blank
// lines included.
LayoutObject Object(std::string className, std::string name, int line,
                    std::vector<LayoutProperty> properties = {},
                    std::vector<LayoutObject> children = {}) {
    return LayoutObject{std::move(className), std::move(name), line, std::move(properties),
                        std::move(children)};
}

// The whole tree as text, so that a mismatch shows where it is.
void Dump(const LayoutObject& object, int indent, std::string& out) {
    const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
    out += pad + object.className + " " + object.name + " @" + std::to_string(object.line) + "\n";
    for (const LayoutProperty& property : object.properties) {
        // The kind goes beside the value so that a mismatch of kind alone, such as a name where a
        // string was expected, still shows.
        out += pad + "  " + property.name + " = " + LayoutText(property.value) + " (" +
               std::string(LayoutValueKindName(property.value.Kind())) + ") @" +
               std::to_string(property.line) + "\n";
    }
    // The tree keeps properties and children in separate lists, so how they were interleaved in
    // the text shows only through the line numbers.
    for (const LayoutObject& child : object.children) {
        Dump(child, indent + 1, out);
    }
}

// Starts the recursion at the left margin. The result ends in a line break, so the two dumps of a
// failure message can follow each other directly.
std::string Dump(const LayoutObject& object) {
    std::string out;
    Dump(object, 0, out);
    return out;
}

// Field by field, values by their variant, so the check does not rest on LayoutText().
bool Same(const LayoutObject& a, const LayoutObject& b) {
    // The counts are compared before the loops, which index both objects by the counts of the
    // first.
    if (a.className != b.className || a.name != b.name || a.line != b.line ||
        a.properties.size() != b.properties.size() || a.children.size() != b.children.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.properties.size(); ++i) {
        const LayoutProperty& p = a.properties[i];
        const LayoutProperty& q = b.properties[i];
        // Properties are compared position by position, so the same ones in another order are a
        // mismatch.
        if (p.name != q.name || !(p.value == q.value) || p.line != q.line) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        // The first difference ends the whole comparison without saying where it was; the caller
        // prints both dumps for that.
        if (!Same(a.children[i], b.children[i])) {
            return false;
        }
    }
    return true;
}

// GoogleTest finds the friend PrintTo by argument-dependent lookup, so a failing case shows its
// short label instead of raw bytes.
struct GoodCase {
    const char* what;
    std::string text;
    LayoutObject tree;
    friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.what; }
};

class LayoutParserReads : public testing::TestWithParam<GoodCase> {};

TEST_P(LayoutParserReads, TheTree) {
    const GoodCase& c = GetParam();
    // An exception thrown here is left to GoogleTest, which reports it as a failure of this case.
    const LayoutObject tree = ParseLayout(c.text, kFile);
    EXPECT_TRUE(Same(tree, c.tree)) << "got:\n" << Dump(tree) << "expected:\n" << Dump(c.tree);
}

const std::string kSample = "# a comment line; blank lines are ignored\n"
                            "TForm1 Form1 {\n"
                            "    Caption = \"Form1\"\n"
                            "    Left = 194\n"
                            "\n"
                            "    Visible = false\n"
                            "    Align = alClient\n"
                            "    OnClick = rgTiposFigurasClick\n"
                            "    Font.Name = \"MS Sans Serif\"\n"
                            "    Items = [\"Circulo\", \"Quadrado\", \"Ret\\u00e2ngulo\"]\n"
                            "    TPanel pnFigura {\n"
                            "        Left = -218\n"
                            "    }\n"
                            "}\n";

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutParserReads,
    testing::Values(
        GoodCase{"an empty object", "TForm1 Form1 {\n}\n", Object("TForm1", "Form1", 1)},
        GoodCase{"every kind of value, nested", kSample,
                 Object("TForm1", "Form1", 2,
                        {{"Caption", Str("Form1"), 3},
                         {"Left", Int(194), 4},
                         {"Visible", Bool(false), 6},
                         {"Align", Id("alClient"), 7},
                         {"OnClick", Id("rgTiposFigurasClick"), 8},
                         {"Font.Name", Str("MS Sans Serif"), 9},
                         {"Items", List({"Circulo", "Quadrado", "Ret\xC3\xA2ngulo"}), 10}},
                        {Object("TPanel", "pnFigura", 11, {{"Left", Int(-218), 12}})})},
        GoodCase{"tabs, CR LF, no spaces around '=' or before '{', no final line break",
                 "\t TForm1 Form1{\r\n\tLeft=1\t\r\n  Top   =   2  \r\n\t}\t",
                 Object("TForm1", "Form1", 1, {{"Left", Int(1), 2}, {"Top", Int(2), 3}})},
        GoodCase{"comments and blank lines anywhere, '#' only at the start of a line",
                 "\n# one\n   # two\nTForm1 Form1 {\n# three\n\n  Caption = \"# not a comment\"\n"
                 "}\n# after\n\n",
                 Object("TForm1", "Form1", 4, {{"Caption", Str("# not a comment"), 7}})},
        GoodCase{"the ends of the integer range, zeros",
                 "T a {\nA = 2147483647\n"
                 "B = -2147483648\nC = 0\nD = -0\nE = 007\n}",
                 Object("T", "a", 1,
                        {{"A", Int(2147483647), 2},
                         {"B", Int(INT32_MIN), 3},
                         {"C", Int(0), 4},
                         {"D", Int(0), 5},
                         {"E", Int(7), 6}})},
        GoodCase{"escapes and raw UTF-8 in strings",
                 "T a {\n"
                 "A = \"\"\n"
                 "B = \" Figura \"\n"
                 "C = \"q\\\"b\\\\s\\nn\\tt\"\n"
                 "D = \"\\u0041\\u00E2\\u20ac\\uFFFF\"\n"
                 "E = \"Tri\xC3\xA2ngulo \xF0\x9F\x98\x80\"\n"
                 "F = \"} = { [ ] , &Desenhar\"\n"
                 "}",
                 Object("T", "a", 1,
                        {{"A", Str(""), 2},
                         {"B", Str(" Figura "), 3},
                         {"C", Str("q\"b\\s\nn\tt"), 4},
                         {"D", Str("A\xC3\xA2\xE2\x82\xAC\xEF\xBF\xBF"), 5},
                         {"E", Str("Tri\xC3\xA2ngulo \xF0\x9F\x98\x80"), 6},
                         {"F", Str("} = { [ ] , &Desenhar"), 7}})},
        GoodCase{"lists", "T a {\nA = []\nB = [  ]\nC = [\"x\"]\nD = [ \"a, b\" ,\"]\" , \"\" ]\n}",
                 Object("T", "a", 1,
                        {{"A", List({}), 2},
                         {"B", List({}), 3},
                         {"C", List({"x"}), 4},
                         {"D", List({"a, b", "]", ""}), 5}})},
        GoodCase{"only true and false are booleans; names compared exactly",
                 "T a {\nA = true\nB = True\nC = trueish\nD = _x9\nleft = 1\nLeft = 2\n}",
                 Object("T", "a", 1,
                        {{"A", Bool(true), 2},
                         {"B", Id("True"), 3},
                         {"C", Id("trueish"), 4},
                         {"D", Id("_x9"), 5},
                         {"left", Int(1), 6},
                         {"Left", Int(2), 7}})},
        GoodCase{"properties and children interleaved, each kept in file order",
                 "TForm1 Form1 {\n"
                 "  Left = 1\n"
                 "  TPanel pnA {\n"
                 "    Left = 2\n"
                 "    TLabel lbA {\n"
                 "      Left = 3\n"
                 "    }\n"
                 "    Top = 4\n"
                 "  }\n"
                 "  Top = 5\n"
                 "  TPanel pnB {\n"
                 "  }\n"
                 "  Font.Height = -10\n"
                 "  Font.Name = \"x\"\n"
                 "}\n",
                 Object("TForm1", "Form1", 1,
                        {{"Left", Int(1), 2},
                         {"Top", Int(5), 10},
                         {"Font.Height", Int(-10), 13},
                         {"Font.Name", Str("x"), 14}},
                        {Object("TPanel", "pnA", 3, {{"Left", Int(2), 4}, {"Top", Int(4), 8}},
                                {Object("TLabel", "lbA", 5, {{"Left", Int(3), 6}})}),
                         Object("TPanel", "pnB", 11)})},
        GoodCase{"a property may share its name with an object", "T Left {\nLeft = Left\n}",
                 Object("T", "Left", 1, {{"Left", Id("Left"), 2}})}),
    CaseName());

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "TPanel p" + std::to_string(i) + " {\n";
    }
    for (int i = 0; i < depth; ++i) {
        text += "}\n";
    }
    return text;
}

TEST(LayoutParser, ReadsNestingUpToTheLimit) {
    const LayoutObject tree = ParseLayout(Nested(kMaxLayoutDepth), kFile);
    int depth = 1;
    const LayoutObject* object = &tree;
    while (!object->children.empty()) {
        ASSERT_EQ(object->children.size(), 1u);
        object = &object->children.front();
        ++depth;
        EXPECT_EQ(object->line, depth);
    }
    EXPECT_EQ(depth, kMaxLayoutDepth);
    // The names count from 0, so the innermost of 64 objects is p63. Together with the message in
    // the next test this ties the limit to 64: changing kMaxLayoutDepth means changing both.
    EXPECT_EQ(object->name, "p63");
}

TEST(LayoutParser, StopsAtTheFirstLevelTooDeep) {
    // The error belongs to the line that opens level 65, whatever follows it, so 65 levels and
    // 10000 must give the same message.
    for (const int depth : {kMaxLayoutDepth + 1, 10000}) {
        try {
            ParseLayout(Nested(depth), kFile);
            // FAIL returns from the test, so a text accepted by mistake cannot pass by reaching
            // the end of the try block.
            FAIL() << depth << " levels accepted";
        } catch (const ELayoutError& e) {
            EXPECT_EQ(e.Message(),
                      std::string(kFile) + ":65: objects nested deeper than 64 levels");
        }
    }
}

TEST(LayoutParser, ReadsVeryLongLines) {
    const std::string text(1'000'000, 'x');
    // Appended rather than "N" + string: GCC 12 at -O3 warns wrongly (-Wrestrict) on that.
    const std::string name = std::string("N").append(100'000, '_');
    // Each long run sits in a different place: between quotes, in a bare name, and as indentation
    // before the closing brace.
    const LayoutObject tree = ParseLayout("T a {\n  Caption = \"" + text + "\"\n  Align = " + name +
                                              "\n" + std::string(1'000'000, ' ') + "}",
                                          kFile);
    // An ASSERT, because the checks below index both properties and must not run on a shorter
    // list.
    ASSERT_EQ(tree.properties.size(), 2u);
    EXPECT_EQ(*tree.properties[0].value.String(), text);
    EXPECT_EQ(*tree.properties[1].value.Identifier(), name);
}

TEST(LayoutParser, QuotesALongNumberWhole) {
    // Far more digits than any 32-bit value has, so the number cannot be converted; the message
    // must still repeat the digits as written, not a shortened form.
    const std::string digits(100'000, '9');
    try {
        ParseLayout("T a {\nLeft = " + digits + "\n}\n", kFile);
        FAIL() << "accepted";
    } catch (const ELayoutError& e) {
        // Taking off the file and the line leaves the reason alone to compare.
        EXPECT_EQ(SplitLayoutError(e, kFile).what, "integer out of range: " + digits);
    }
}

TEST(LayoutParser, ReadsManyLines) {
    std::string text = "T a {\n";
    const int count = 20'000;
    for (int i = 0; i < count; ++i) {
        text += "  P" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    }
    const LayoutObject tree = ParseLayout(text + "}\n", kFile);
    ASSERT_EQ(tree.properties.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(tree.properties.back().name, "P19999");
    EXPECT_EQ(*tree.properties.back().value.Integer(), count - 1);
    EXPECT_EQ(tree.properties.back().line, count + 1);
}

// The highest line an error may name. A last line without a break counts, and an empty text has
// one line: "" gives 1, "a\n" gives 1 and "a\nb" gives 2. The max matters only for the empty text,
// which has no breaks.
int LineCount(const std::string& text) {
    const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return std::max(1, text.empty() || text.back() == '\n' ? breaks : breaks + 1);
}

// A property may share its object's line here, but a child must start on a later line than its
// parent. No order among siblings is checked. The same last line is passed down through the whole
// tree.
bool LinesWithin(const LayoutObject& object, int last) {
    if (object.line < 1 || object.line > last) {
        return false;
    }
    for (const LayoutProperty& property : object.properties) {
        if (property.line < object.line || property.line > last) {
            return false;
        }
    }
    for (const LayoutObject& child : object.children) {
        if (child.line <= object.line || !LinesWithin(child, last)) {
            return false;
        }
    }
    return true;
}

// Either a tree whose lines are all in the text, or an error naming one of its
// lines; anything else (another exception, a crash under the sanitizers) fails.
// Tells whether it was a tree.
bool ExpectTreeOrError(const std::string& text) {
    try {
        const LayoutObject tree = ParseLayout(text, kFile);
        EXPECT_TRUE(LinesWithin(tree, LineCount(text))) << Dump(tree);
        // The check above does not return, so a tree with a wrong line fails the test but still
        // counts as a tree.
        return true;
    } catch (const ELayoutError& e) {
        const LayoutErrorParts parts = SplitLayoutError(e, kFile);
        // Both ends matter: an error found at the end of the text must name its last line, not one
        // past it.
        EXPECT_GE(parts.line, 1) << e.Message();
        EXPECT_LE(parts.line, LineCount(text)) << e.Message();
    }
    return false;
}

TEST(LayoutParser, ArbitraryBytesGiveATreeOrAnError) {
    // Mostly the format's own characters, so that the parser gets past the first token.
    using namespace std::string_literals;
    // The s suffix keeps the whole literal. It holds a NUL, and a string made from a plain char
    // pointer would end there and lose the bytes and letters after it.
    const std::string alphabet = "T a{}=\"\\[],-0123456789.#\n\t\r_ux\0\x80\xC3\xA2\xFF"
                                 "truefalse"s;
    // With a fixed seed the generator gives the same sequence on each run, so a failing text comes
    // back. The distributions may map it differently under another standard library.
    std::mt19937 random(20240611);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const auto length = std::uniform_int_distribution<int>(0, 120)(random);
        for (int j = 0; j < length; ++j) {
            // One draw in four takes a byte from the full range 0 to 255, the other three one from
            // the alphabet.
            text += std::uniform_int_distribution<int>(0, 3)(random) == 0
                        ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random))
                        : alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() -
                                                                                     1)(random)];
        }
        // The result is ignored: no share of trees is expected from random bytes, and the checks
        // are made inside the call.
        ExpectTreeOrError(text);
    }
}

TEST(LayoutParser, DamagedLayoutsGiveATreeOrAnError) {
    std::mt19937 random(7);
    int trees = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = kSample;
        const auto edits = std::uniform_int_distribution<int>(1, 3)(random);
        for (int j = 0; j < edits; ++j) {
            // The position is drawn afresh for each edit because an insertion or erasure before it
            // changes the size. The sample is much longer than three bytes, so the text cannot
            // become empty and size() - 1 cannot wrap round.
            const auto at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            const auto byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            switch (std::uniform_int_distribution<int>(0, 2)(random)) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                text.insert(at, 1, byte);
                break;
            default:
                text.erase(at, 1);
            }
        }
        trees += ExpectTreeOrError(text) ? 1 : 0;
    }
    // Edits inside strings and comments keep the layout good, so both outcomes are exercised.
    EXPECT_GT(trees, 0);
    EXPECT_LT(trees, 3000);
}

} // namespace
