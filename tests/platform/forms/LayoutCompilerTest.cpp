// The layout compiler run on layouts with one mistake each: it ends with 1,
// prints the file, the line and what is wrong, and writes nothing. The
// build runs it on every form's layout, so each of these fails the build.

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the compiler could not be started or did not exit by itself, which neither the
    // 0 nor the 1 the tests expect can be mistaken for.
    int exitCode = -1;
    std::string printed;
    // True when at least one of the three output files exists after the run.
    bool wroteAnything = false;
};

// The process id keeps test programs that run side by side out of each other's folder. Within one
// process the path stays the same, so a test can call this again after Compile to rebuild the file
// name it expects in the message.
fs::path Folder() {
    return fs::temp_directory_path() / ("layout_compiler_test." + std::to_string(getpid()));
}

// Runs the compiler on `text` as the file Principal.layout, in a folder of
// its own; the compiler gets no environment and no descriptor but its output.
Outcome Compile(const std::string& text) {
    const fs::path folder = Folder();
    // Clears what an interrupted run with the same process id may have left; an old output file
    // would otherwise count as written by this run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path layout = folder / "Principal.layout";
    // The temporary stream is closed at the end of this statement, so the whole text is in the
    // file before the compiler starts. Binary mode and a std::string keep each byte as given, NULs
    // included.
    std::ofstream(layout, std::ios::binary) << text;
    const fs::path printed = folder / "printed";
    // Only names at this point: none of the three files is created here, so finding one later
    // means the compiler wrote it. The array also keeps the strings alive for argv, which points
    // into them.
    const std::string outputs[] = {(folder / "L.h").string(), (folder / "L.cpp").string(),
                                   (folder / "P.h").string()};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in the order they are added. Descriptor 1 must be open
    // on the file first, because the next action makes 2 a copy of it; the other way round, errors
    // would go to the test's own output.
    posix_spawn_file_actions_addopen(&actions, 1, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Comes last and closes 3 and above, so nothing the test program holds open reaches the
    // compiler.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const std::string program = LAYOUT_COMPILER;
    const std::string path = layout.string();
    const std::string header = "ui/Principal.h";
    // posix_spawn wants pointers to non-const char, hence the casts. They point into the strings
    // above, which must live until the call returns, and the null ends the list.
    char* argv[] = {const_cast<char*>(program.c_str()),
                    const_cast<char*>(path.c_str()),
                    const_cast<char*>(header.c_str()),
                    const_cast<char*>(outputs[0].c_str()),
                    const_cast<char*>(outputs[1].c_str()),
                    const_cast<char*>(outputs[2].c_str()),
                    nullptr};
    // Holds nothing but the ending null, so no variable of the caller's, such as its locale, can
    // change what the compiler prints.
    char* environment[] = {nullptr};
    pid_t child = 0;
    Outcome run;
    // Returns 0 on success and an error number otherwise. There is a child to wait for only in the
    // first case.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environment) == 0) {
        int status = 0;
        // The outputs and the printed text are read below, so the child has to be finished first;
        // waiting also frees its process entry.
        waitpid(child, &status, 0);
        // WEXITSTATUS has a meaning only after a normal exit. A compiler killed by a signal gives
        // -1, so a crash is not taken for a layout turned down with 1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(printed, std::ios::binary);
    // The empty braces become the end-of-stream iterator, so the file is read to its end, byte for
    // byte.
    run.printed.assign(std::istreambuf_iterator<char>(in), {});
    for (const std::string& output : outputs) {
        // Must come before the folder is removed, or no output would ever be found.
        run.wroteAnything = run.wroteAnything || fs::exists(output);
    }
    fs::remove_all(folder);
    return run;
}

// One faulty layout and the complaint it must give.
struct BadCase {
    const char* what;
    std::string text;
    int line;
    // The text after the file and line, without its newline; it is compared whole, so the wording
    // and quotes matter.
    std::string message;
    // GoogleTest finds this by the argument's type when it prints a parameter. Without it a
    // failure would list the bytes of the struct instead of the case's name.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }
};

// Run on three tables: Structure for objects, braces and names, Values for how a value is written,
// and Meaning for layouts that read well but ask for something that cannot be made. Among the
// rules Structure pins down, an object's name must be the only one in the whole file, at whatever
// depth, while a property may not repeat within its own object: Left in a child does not clash
// with Left in its parent, but a second Left after that child does.
class LayoutCompilerRejects : public testing::TestWithParam<BadCase> {};

TEST_P(LayoutCompilerRejects, NamingFileAndLine) {
    const BadCase& c = GetParam();
    const Outcome run = Compile(c.text);
    EXPECT_EQ(run.exitCode, 1);
    // The compiler names the file by the path it was given, so the full path is expected, not just
    // Principal.layout.
    const std::string file = (Folder() / "Principal.layout").string();
    // Comparing all that was printed also proves that one mistake gives one line: a second
    // complaint, or a word on either output stream, would fail here.
    EXPECT_EQ(run.printed, file + ":" + std::to_string(c.line) + ": " + c.message + "\n");
    EXPECT_FALSE(run.wroteAnything);
}

// Wraps lines into the form, from line 2.
std::string InForm(const std::string& lines) {
    // The newline after the lines matters for cases that leave something open, such as a string
    // without its closing quote: it ends at the end of a line, with a well-formed rest after it.
    return "TForm1 Form1 {\n" + lines + "\n}\n";
}

// Wraps lines into a label of the form, from line 3.
std::string InLabel(const std::string& lines) {
    return InForm("  TLabel lbA {\n" + lines + "\n  }");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Structure, LayoutCompilerRejects,
    testing::Values(
        BadCase{"nothing", "", 1, "empty layout"},
        BadCase{"only comments: the last line", "# one\n\n# two\n", 3, "empty layout"},
        BadCase{"a '}' first", "}\n", 1, "unexpected '}'"},
        BadCase{"one '}' too many", "T a {\n}\n}\n", 3, "unexpected '}'"},
        BadCase{"a second object", "T a {\n}\nT b {\n}\n", 3, "text after the top-level object"},
        BadCase{"a property after the end", "T a {\n}\nLeft = 1\n", 3, "text after the top-level object"},
        BadCase{"a property outside", "Left = 1\nT a {\n}\n", 1, "property 'Left' outside any object"},
        BadCase{"no '='", InForm("  Left 194"), 2, "expected '=' after property name 'Left'"},
        BadCase{"a name alone", InForm("  Left"), 2, "expected '=' after property name 'Left'"},
        BadCase{"a dotted class name", InForm("  Font.Name x {"), 2, "expected '=' after property name 'Font.Name'"},
        BadCase{"a dot at the end", InForm("  Font. = 1"), 2, "expected a name after 'Font.'"},
        BadCase{"two dots", InForm("  Font..Name = 1"), 2, "expected a name after 'Font.'"},
        BadCase{"no object name", "TForm1 {\n}\n", 1, "expected an object name between 'TForm1' and '{'"},
        BadCase{"'{' on the next line", "TForm1 Form1\n{\n}\n", 1, "expected '{' after object name 'Form1'"},
        BadCase{"a dotted object name", "TForm1 Form1.x {\n}\n", 1, "expected '{' after object name 'Form1'"},
        BadCase{"something after an opening '{'", "TForm1 Form1 { Left = 1\n}\n", 1, "text after '{'"},
        BadCase{"something after a closing '}'", "TForm1 Form1 {\n} x\n", 2, "text after '}'"},
        BadCase{"no name", InForm("  = 5"), 2, "expected a property or an object, found '='"},
        BadCase{"a name starting with a digit", InForm("  1Left = 5"), 2, "expected a property or an object, found '1'"},
        BadCase{"an unclosed child: at the last line", "TForm1 Form1 {\n  TPanel pnFigura {\n    Left = -218\n", 3, "unclosed object 'pnFigura' opened at line 2"},
        BadCase{"an unclosed top object", "TForm1 Form1 {\n  TPanel pnFigura {\n  }\n\n", 4, "unclosed object 'Form1' opened at line 1"},
        BadCase{"an unclosed one-line file", "TForm1 Form1 {", 1, "unclosed object 'Form1' opened at line 1"},
        BadCase{"a duplicate object name, whole file", "T Form1 {\n  T pnFigura {\n  }\n  T b {\n    T pnFigura {\n", 5, "duplicate object name 'pnFigura' (first at line 2)"},
        BadCase{"a child named as the top object", "T Form1 {\n  T Form1 {\n  }\n}\n", 2, "duplicate object name 'Form1' (first at line 1)"},
        BadCase{"a duplicate property, a child between", "T a {\n  Top = 1\n  Left = 1\n  T b {\n    Left = 2\n  }\n  Left = 3\n}\n", 7, "duplicate property 'Left' (first at line 3)"},
        BadCase{"a duplicate dotted property", InForm("  Font.Name = \"a\"\n  Font.Size = 1\n  Font.Name = \"b\""), 4, "duplicate property 'Font.Name' (first at line 2)"}
    ),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Values, LayoutCompilerRejects,
    testing::Values(
        BadCase{"no value", InForm("  Left ="), 2, "expected a value after '='"},
        BadCase{"only spaces as value", InForm("  Left =  \t "), 2, "expected a value after '='"},
        BadCase{"a '+' sign", InForm("  Left = +5"), 2, "expected a value after '=', found '+'"},
        BadCase{"a letter outside ASCII", InForm("  Left = \xC3\xA2"), 2, "expected a value after '=', found byte 0xC3"},
        BadCase{"too big", InForm("  Left = 99999999999"), 2, "integer out of range: 99999999999"},
        BadCase{"one above the range", InForm("  Left = 2147483648"), 2, "integer out of range: 2147483648"},
        BadCase{"one below the range", InForm("  Left = -2147483649"), 2, "integer out of range: -2147483649"},
        BadCase{"'-' alone", InForm("  Left = -"), 2, "expected digits after '-'"},
        BadCase{"'-' and a space", InForm("  Left = - 5"), 2, "expected digits after '-'"},
        BadCase{"two '-'", InForm("  Left = --5"), 2, "expected digits after '-'"},
        BadCase{"a unit after the number", InForm("  Left = 12px"), 2, "text after the value of 'Left'"},
        BadCase{"two values", InForm("  Caption = \"a\" \"b\""), 2, "text after the value of 'Caption'"},
        BadCase{"a dotted name as value", InForm("  Align = al.Client"), 2, "text after the value of 'Align'"},
        BadCase{"no closing quote", InForm("  Caption = \"abc"), 2, "unterminated string"},
        BadCase{"a backslash at the end", InForm("  Caption = \"abc\\"), 2, "unterminated string"},
        BadCase{"a string over two lines", InForm("  Caption = \"abc\n  def\""), 2, "unterminated string"},
        BadCase{"an unknown escape", InForm("  Caption = \"a\\qb\""), 2, "unknown escape '\\q'"},
        BadCase{"an escape of a non-ASCII byte", InForm("  Caption = \"\\\xC3\xA2\""), 2, "unknown escape: '\\' before byte 0xC3"},
        BadCase{"a short \\u", InForm("  Caption = \"\\u00\""), 2, "expected four hexadecimal digits after '\\u'"},
        BadCase{"a \\u at the end", InForm("  Caption = \"\\u"), 2, "expected four hexadecimal digits after '\\u'"},
        BadCase{"a \\u with a non-digit", InForm("  Caption = \"\\u12G4\""), 2, "expected four hexadecimal digits after '\\u'"},
        BadCase{"a \\u surrogate", InForm("  Caption = \"\\uDbFf\""), 2, "escape '\\uDbFf' is not a character"},
        BadCase{"a raw tab in a string", InForm("  Caption = \"a\tb\""), 2, "control character 0x09 in a string"},
        BadCase{"a NUL in a string", InForm(std::string("  Caption = \"a\0b\"", 17)), 2, "control character 0x00 in a string"},
        BadCase{"a NUL as a line", InForm(std::string("\0", 1)), 2, "expected a property or an object, found byte 0x00"},
        BadCase{"a lone continuation byte", InForm("  Caption = \"\x80\""), 2, "invalid UTF-8 in a string"},
        BadCase{"a cut sequence", InForm("  Caption = \"\xE2\x82\""), 2, "invalid UTF-8 in a string"},
        BadCase{"a sequence cut by the line end", InForm("  Caption = \"\xE2\x82"), 2, "invalid UTF-8 in a string"},
        BadCase{"an overlong two bytes", InForm("  Caption = \"\xC0\xA0\""), 2, "invalid UTF-8 in a string"},
        BadCase{"an overlong three bytes", InForm("  Caption = \"\xE0\x80\xA0\""), 2, "invalid UTF-8 in a string"},
        BadCase{"an encoded surrogate", InForm("  Caption = \"\xED\xA0\x80\""), 2, "invalid UTF-8 in a string"},
        BadCase{"beyond U+10FFFF", InForm("  Caption = \"\xF4\x90\x80\x80\""), 2, "invalid UTF-8 in a string"},
        BadCase{"an unclosed list", InForm("  Items = ["), 2, "unclosed list"},
        BadCase{"a list without ']'", InForm("  Items = [\"a\", \"b\""), 2, "unclosed list"},
        BadCase{"a list over two lines", InForm("  Items = [\"a\",\n  \"b\"]"), 2, "unclosed list"},
        BadCase{"a trailing comma", InForm("  Items = [\"a\",]"), 2, "expected a string in the list, found ']'"},
        BadCase{"no comma", InForm("  Items = [\"a\" \"b\"]"), 2, "expected ',' or ']' in the list, found '\"'"},
        BadCase{"numbers in a list", InForm("  Items = [1, 2]"), 2, "expected a string in the list, found '1'"},
        BadCase{"something after the list", InForm("  Items = [\"a\"] x"), 2, "text after the value of 'Items'"}
    ),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Meaning, LayoutCompilerRejects,
    testing::Values(
        BadCase{"a misspelt property", InLabel("    Captoin = \"&Topo:\""), 3, "TLabel has no property 'Captoin'"},
        BadCase{"a property of another class", InLabel("    OnClick = btAClick"), 3, "TLabel has no property 'OnClick'"},
        BadCase{"an unknown property of the form", InForm("  Colour = 3"), 2, "TForm1 has no property 'Colour'"},
        BadCase{"an unknown class", InForm("  TBotao btA {\n  }"), 2, "unknown class 'TBotao'"},
        BadCase{"a class that stands only for others", InForm("  TWinControl wcA {\n  }"), 2, "a layout cannot make a TWinControl"},
        BadCase{"a form inside the form", InForm("  TForm fmA {\n  }"), 2, "a layout cannot make a TForm"},
        BadCase{"a control as the top object", "TPanel pnA {\n}\n", 1, "the top object is the form, of a class of its own, not a TPanel"},
        BadCase{"a string where a number belongs", InLabel("    Left = \"4\""), 3, "Left needs an integer, not a string"},
        BadCase{"a number where a handler belongs", InForm("  TBitBtn btA {\n    OnClick = 3\n  }"), 3, "OnClick needs a name, not an integer"},
        BadCase{"a name where true or false belongs", InLabel("    Visible = yes"), 3, "Visible needs true or false, not a name"},
        BadCase{"a string where the items belong", InForm("  TRadioGroup rgA {\n    Items = \"a\"\n  }"), 3, "Items needs a list of strings, not a string"},
        BadCase{"an unknown value", InLabel("    Alignment = taMiddle"), 3, "unknown value 'taMiddle' for Alignment (one of taLeftJustify, taRightJustify, taCenter)"},
        BadCase{"a focus control the layout does not make", InLabel("    FocusControl = edNada"), 3, "FocusControl names 'edNada', which the layout does not make"},
        BadCase{"a focus control that takes no focus", InLabel("    FocusControl = lbA"), 3, "FocusControl cannot refer to 'lbA', a TLabel"},
        BadCase{"a control inside a label", InLabel("    TEdit edA {\n    }"), 3, "'lbA' (TLabel) cannot hold other controls"},
        BadCase{"a control inside a dialog", InForm("  TColorDialog clA {\n    TEdit edA {\n    }\n  }"), 3, "'clA' (TColorDialog) cannot hold other controls"},
        BadCase{"a box without its width", InForm("  TBitBtn btA {\n    Left = 1\n    Top = 2\n    Height = 3\n  }"), 2, "'btA' needs Left, Top, Width and Height; it has no Width"},
        BadCase{"an edge on no screen", InLabel("    Left = 40000"), 3, "Left of 40000 is on no screen"},
        BadCase{"a positive font height", InForm("  Font.Height = 10"), 2, "Font.Height is a character height and must be negative"},
        BadCase{"a font height of nothing", InForm("  Font.Height = 0"), 2, "Font.Height is a character height and must be negative"},
        BadCase{"a font height one past the tallest", InForm("  Font.Height = -1001"), 2, "Font.Height of -1001 is taller than a character can be (at most 1000 pixels)"},
        BadCase{"a font height beyond 16 bits", InForm("  Font.Height = -40000"), 2, "Font.Height of -40000 is taller than a character can be (at most 1000 pixels)"},
        BadCase{"a font height of the nearest edge", InForm("  Font.Height = -32768"), 2, "Font.Height of -32768 is taller than a character can be (at most 1000 pixels)"},
        BadCase{"the lowest font height", InForm("  Font.Height = -2147483648"), 2, "Font.Height of -2147483648 is taller than a character can be (at most 1000 pixels)"},
        BadCase{"no design resolution", InForm("  PixelsPerInch = 0"), 2, "PixelsPerInch must be positive"},
        BadCase{"a negative design text height", InForm("  TextHeight = -13"), 2, "TextHeight must be positive"},
        BadCase{"two items of one name", InForm("  TRadioGroup rgA {\n    Items = [\"Ret\\u00e2ngulo\", \"Retangulo\"]\n  }"), 3, "item 'Retangulo' of rgA gives no name of its own"},
        BadCase{"an item without letters", InForm("  TRadioGroup rgA {\n    Items = [\"?\"]\n  }"), 3, "item '?' of rgA gives no name of its own"}
    ),
    CaseName());
// clang-format on

TEST(LayoutCompiler, CompilesAGoodLayoutSilently) {
    // The tallest character a layout may ask for is one.
    const Outcome run = Compile("TForm1 Form1 {\n  Font.Height = -1000\n  TPanel pnA {\n  }\n}\n");
    // -1000 is the last height accepted, next to the -1001 refused above. The panel gives none of
    // Left, Top, Width and Height and still compiles, whereas the button above that gave three of
    // them was turned down.
    EXPECT_EQ(run.exitCode, 0);
    // Both output streams go to the one file, so an empty text means the compiler said nothing on
    // either.
    EXPECT_EQ(run.printed, "");
    // Shows that at least one output was made, which also proves that the check for none in the
    // failing cases looks in the right place.
    EXPECT_TRUE(run.wroteAnything);
}

} // namespace
