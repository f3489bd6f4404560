/*
 * Clicks a real button on a shown form and checks what the user is told when an error leaves the
 * click's handler, then which form is the main window and how the title comes from the program's
 * path. The fixture's watcher copies what an error box shows into boxes and presses OK, so that a
 * modal box does not hold up the test. The error tests set the form's handler, press, and read
 * boxes straight after, without waiting.
 */
#include "platform/forms/Application.h"
#include "platform/forms/ErrorBox.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrToInt.h"

#include "tests/platform/forms/TestForm.h"
#include "tests/support/WhenShown.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Holds copies, taken while the box is open: by the time a test looks, the box itself is gone.
struct ShownBox {
    QString title;
    QString text;
    bool modal = false;
    bool heardAsModalAlert = false;
    QSize size;
};

bool HeardAsModalAlert(ErrorBox& box) {
    const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&box);
    return heard != nullptr && heard->role() == QAccessible::AlertMessage && heard->state().modal &&
           heard->text(QAccessible::Name) == box.windowTitle();
}

class ApplicationErrors : public testing::Test {
protected:
    // The members below are built before this body runs, so CreateForm can fill form without its
    // nullptr initializer undoing that.
    ApplicationErrors() {
        application.CreateForm(form);
        form->Show();
    }

    void Press() { QTest::mouseClick(form->btBotao->Widget(), Qt::LeftButton); }

    // The error boxes among the application's windows, shown or not.
    static int ErrorBoxesLeft() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
            return dynamic_cast<ErrorBox*>(w) != nullptr;
        }));
    }

    TApplication application{"figuras"};
    TTestForm* form = nullptr;
    std::vector<ShownBox> boxes;
    // Declared after boxes, which its callback fills, so it is destroyed first and the callback
    // never outlives the list.
    WhenShown<ErrorBox> answer{[this](ErrorBox& box) {
        // Recorded before the click on OK, which ends the box.
        boxes.push_back(
            {box.windowTitle(), box.Text(), box.isModal(), HeardAsModalAlert(box), box.size()});
        box.OkButton().click();
    }};
};

TEST_F(ApplicationErrors, AnErrorLeavingAHandlerIsShownInTheErrorBox) {
    bool rest = false;
    form->onBotao = [&] {
        throw EConvertError("'12a' is not a valid integer value");
        rest = true;
    };
    Press();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title.toStdString(), application.Title());
    // The thrown text has no full stop; the shown one gains it.
    EXPECT_EQ(boxes[0].text, "'12a' is not a valid integer value.");
    EXPECT_TRUE(boxes[0].modal);
    EXPECT_TRUE(boxes[0].heardAsModalAlert);
    EXPECT_FALSE(rest);
}

TEST_F(ApplicationErrors, TheProgramGoesOnAfterTheBox) {
    int runs = 0;
    form->onBotao = [&] {
        // Only the first run throws, so two presses must give two runs but one box.
        if (++runs == 1) {
            throw EInvalidCast("Invalid class typecast");
        }
    };
    Press();
    Press();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid class typecast.");
}

TEST_F(ApplicationErrors, OtherErrorsAreShownWithTheirText) {
    form->onBotao = [] { throw std::runtime_error("out of luck"); };
    Press();
    // An int has no what() to take a text from, so a fixed sentence stands in for it.
    form->onBotao = [] { throw 42; };
    Press();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "out of luck.");
    EXPECT_EQ(boxes[1].text, "Unknown error.");
}

// What ran out is said in the words the program's errors use.
TEST_F(ApplicationErrors, RunningOutOfMemoryIsShownAsSuch) {
    form->onBotao = [] { throw std::bad_alloc(); };
    Press();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Out of memory.");
}

// Everything of the user's text shows, the box's own words in their order:
// one row of the error box's table, through the application's handler.
TEST_F(ApplicationErrors, TheBoxShowsTheWholeMessage) {
    // The NUL is joined on as a char: inside a literal it would end the string there, and "\03"
    // would be read as one octal escape.
    const std::string typed = std::string("12") + '\0' + "3\u202E\u05D0";
    form->onBotao = [&] { StrToInt(typed); };
    Press();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("'\u206812\uFFFD3\u202E\u05D0\u2069' is not a valid integer value."));
}

// Each error gets a box of its own, gone once answered, for screen readers
// too: what an earlier message left cannot change how the next one shows.
TEST_F(ApplicationErrors, EachErrorShowsInABoxOfItsOwn) {
    const std::string longest(4065, 'x');
    // Long, short, long: the third box must match the first in text and size although a smaller
    // one came between.
    for (const std::string& typed : {longest, std::string("12a"), longest}) {
        form->onBotao = [&] { StrToInt(typed); };
        Press();
        EXPECT_EQ(ErrorBoxesLeft(), 0);
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, "'12a' is not a valid integer value.");
    EXPECT_EQ(boxes[2].text, boxes[0].text);
    EXPECT_EQ(boxes[2].size, boxes[0].size);
    EXPECT_NE(boxes[1].size, boxes[0].size);
}

TEST_F(ApplicationErrors, TheFirstFormIsTheMainWindow) {
    EXPECT_EQ(application.MainForm(), form);
    TTestForm* second = nullptr;
    application.CreateForm(second);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(application.MainForm(), form);
}

TEST(Application, TitleComesFromTheProgramsFileName) {
    // The title is the last part of the path up to its first dot, capital first and the rest
    // small. Dots in folders do not count, as in /opt/x.y, and .hidden has nothing before its dot,
    // so it gives an empty title.
    EXPECT_EQ(TitleFromProgramPath("/usr/bin/figuras"), "Figuras");
    EXPECT_EQ(TitleFromProgramPath("figuras"), "Figuras");
    EXPECT_EQ(TitleFromProgramPath("./build/app/FIGURAS.EXE"), "Figuras");
    EXPECT_EQ(TitleFromProgramPath("my.program.bin"), "My");
    EXPECT_EQ(TitleFromProgramPath("/opt/x.y/desenho-2"), "Desenho-2");
    EXPECT_EQ(TitleFromProgramPath("/home/ana/\xC3\x89LAN"), "\xC3\x89lan");
    EXPECT_EQ(TitleFromProgramPath(".hidden"), "");

    TApplication application("figuras");
    // The expected title is made from the running program's path as Qt tells it, not from the name
    // given to the constructor.
    EXPECT_EQ(application.Title(),
              TitleFromProgramPath(QCoreApplication::applicationFilePath().toStdString()));
}

} // namespace
