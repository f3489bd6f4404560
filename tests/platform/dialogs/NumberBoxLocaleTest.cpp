// The chooser's number boxes under locales with digits of their own: what a
// box shows can be typed back, in ASCII digits or in the locale's.
#include "platform/dialogs/ColorChooser.h"
#include "platform/dialogs/NumberBox.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

// One locale to run under; PrintTo gives its what as the name when a failure is reported.
struct LocaleCase {
    const char* what;
    QLocale::Language language;
    QLocale::Territory territory;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.what;
}

// An empty text fails too, which all_of alone would accept. Digits of other scripts, such as
// U+0662, lie outside '0' to '9' and fail as well.
bool AsciiDigitsOnly(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

class NumberBoxLocale : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        // The locale is set before the chooser is made, because a Qt widget without a locale of
        // its own takes the default one when it is constructed.
        QLocale::setDefault(QLocale(GetParam().language, GetParam().territory));
        chooser = std::make_unique<ColorChooser>();
        chooser->Widen();
        chooser->SetCurrentColor(RGB(12, 34, 56));
        chooser->show();
        // Type sends its Tab to the focus widget, and there is one only while a window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
    }
    void TearDown() override {
        // The chooser goes first, so that it lives wholly under the case's locale.
        chooser.reset();
        QLocale::setDefault(before);
    }

    NumberBox* Box(const char* name) {
        auto* box = chooser->findChild<NumberBox*>(QLatin1String(name));
        EXPECT_NE(box, nullptr) << name;
        return box;
    }

    // Types each character as a keyboard of that script sends it, then Tab.
    void Type(const char* name, const QString& text) {
        NumberBox* box = Box(name);
        box->setFocus();
        // With everything selected, the first character typed replaces the old number.
        box->selectAll();
        for (const QChar c : text) {
            // The key code says nothing here, so the box has only the event's text to go by.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &release);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Copied from the default locale when the fixture is constructed, before SetUp changes it.
    QLocale before;
    std::unique_ptr<ColorChooser> chooser;
};

TEST_P(NumberBoxLocale, TheBoxesShowDigitsThatCanBeTypedBack) {
    for (const char* name : {"hue", "saturation", "luminance", "red", "green", "blue"}) {
        EXPECT_TRUE(AsciiDigitsOnly(Box(name)->text()))
            << name << ": " << Box(name)->text().toStdString();
    }
    EXPECT_EQ(Box("red")->text().toStdString(), "12");

    Type("red", QStringLiteral("255"));
    EXPECT_EQ(Box("red")->text().toStdString(), "255");
    EXPECT_EQ(chooser->CurrentColor(), RGB(255, 34, 56));

    // The locale's own digits, as its keyboard gives them, are taken too.
    const QLocale locale(GetParam().language, GetParam().territory);
    // For 200 this gives U+0662 U+0660 U+0660 in ar_EG, U+06F2 U+06F0 U+06F0 in fa_IR and plain
    // 200 in C; the box is to show ASCII digits afterwards in each case.
    Type("blue", locale.toString(200));
    EXPECT_EQ(Box("blue")->text().toStdString(), "200");
    EXPECT_EQ(chooser->CurrentColor(), RGB(255, 34, 200));
}

INSTANTIATE_TEST_SUITE_P(, NumberBoxLocale,
                         testing::Values(LocaleCase{"ar_EG", QLocale::Arabic, QLocale::Egypt},
                                         LocaleCase{"fa_IR", QLocale::Persian, QLocale::Iran},
                                         LocaleCase{"C", QLocale::C, QLocale::AnyTerritory}),
                         CaseName());

} // namespace
