/*
 * Works a four-item TRadioGroup by mouse clicks, from code and through Qt's accessibility
 * interfaces, then checks the chosen index, the click events and the focus. The base fixture shows
 * the group in a plain window and logs the index read inside the click handler, so a test compares
 * the whole log with the events it expects. A derived fixture adds a line edit that holds the
 * focus at the start, which shows whether a click or an action moves it. Tables of small structs
 * feed the parameterised tests with captions, ways of choosing an item and points to click.
 */
#include "platform/controls/RadioGroup.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class RadioGroup : public testing::Test {
protected:
    RadioGroup() {
        window.resize(300, 200);
        // The window is a bare QWidget, not a platform control, so the group goes into it through
        // Qt.
        group.Widget()->setParent(&window);
        group.SetBounds(26, 20, 167, 135);
        group.SetCaption(" Figura ");
        // The names are UTF-8 bytes. The escape \xA2 ends at the "n", which is no hexadecimal
        // digit, so the literals need no splitting.
        group.SetItems({"Circulo", "Quadrado", "Ret\xC3\xA2ngulo", "Tri\xC3\xA2ngulo"});
        group.SetOnClick([this](TObject* sender) {
            EXPECT_EQ(sender, &group);
            // Reading the index inside the handler also proves that it is already the new one when
            // the click is raised.
            clicks.push_back(group.ItemIndex());
        });
        window.show();
    }

public:
    // Public because the lambdas in the Choice table call it from outside the class.
    void ClickItem(int index) {
        QRadioButton* button = group.Button(index);
        // Aims near the left edge at mid-height. The default, the button's centre, could fall to
        // the right of a short text, where a click chooses nothing.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

protected:
    // Declared before the group so that it is destroyed after it.
    QWidget window;
    TRadioGroup group;
    std::vector<int> clicks;
};

TEST_F(RadioGroup, StartsWithNoItemChosen) {
    EXPECT_EQ(group.ItemIndex(), -1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(group.Button(i)->isChecked());
    }
    EXPECT_EQ(group.Button(2)->text(), QString::fromUtf8("Ret\xC3\xA2ngulo"));
}

TEST_F(RadioGroup, ItemsStandInOneColumnInsideTheFrame) {
    const QRect inside = group.Widget()->contentsRect();
    for (int i = 0; i < 4; ++i) {
        const QRect item = group.Button(i)->geometry();
        EXPECT_TRUE(inside.contains(item)) << i;
        if (i > 0) {
            EXPECT_EQ(item.left(), group.Button(0)->geometry().left());
            // QRect's bottom() is the last row inside, so items may touch but not overlap: one
            // with top 20 and height 17 has bottom 36, and the next may start at 37.
            EXPECT_GT(item.top(), group.Button(i - 1)->geometry().bottom());
        }
    }
}

// The second click also unchecks item 2. Were that to raise a click too, the log would hold more
// than 2 and 0.
TEST_F(RadioGroup, ChoosingAnItemRaisesOneClickWithTheNewIndex) {
    ClickItem(2);
    EXPECT_EQ(clicks, std::vector<int>{2});
    ClickItem(0);
    // The inner parentheses keep the macro from splitting its arguments at the comma in the
    // braces.
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
    EXPECT_TRUE(group.Button(0)->isChecked());
    EXPECT_FALSE(group.Button(2)->isChecked());
}

TEST_F(RadioGroup, ChoosingTheChosenItemAgainRaisesNothing) {
    ClickItem(3);
    ClickItem(3);
    EXPECT_EQ(clicks, std::vector<int>{3});
    EXPECT_EQ(group.ItemIndex(), 3);
}

TEST_F(RadioGroup, SettingTheIndexInCodeRaisesNothing) {
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_TRUE(group.Button(1)->isChecked());
    EXPECT_TRUE(clicks.empty());
}

struct Spoken {
    const char* what;
    std::string caption;
    QString name;
};

class RadioGroupName : public testing::TestWithParam<Spoken> {};

// The spoken name drops the outer spaces and the accelerator mark, and a doubled ampersand reads
// as one: " A && B " is heard as "A & B".
TEST_P(RadioGroupName, IsTheCaptionAsItReads) {
    TRadioGroup group;
    group.SetCaption(GetParam().caption);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(group.Widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), GetParam().name);
    EXPECT_EQ(box->role(), QAccessible::Grouping);
}

INSTANTIATE_TEST_SUITE_P(Table, RadioGroupName,
                         testing::Values(Spoken{"spaced", " Figura ", "Figura"},
                                         Spoken{"accelerator", "&Tipo", "Tipo"},
                                         Spoken{"ampersand", " A && B ", "A & B"},
                                         Spoken{"empty", "", ""}),
                         CaseName());

// The group's name is heard once, as the group is entered: no item is
// labelled by the group, or a screen reader says its name at every arrow.
TEST_F(RadioGroup, NoItemIsLabelledByTheGroup) {
    for (int item = 0; item < 4; ++item) {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(group.Button(item));
        ASSERT_NE(heard, nullptr);
        EXPECT_TRUE(heard->relations(QAccessible::Label).isEmpty()) << item;
        ASSERT_NE(heard->parent(), nullptr);
        // A list stands between the item and the group. It must have neither name nor label, or
        // the group's name could come back through it.
        EXPECT_EQ(heard->parent()->role(), QAccessible::List) << item;
        EXPECT_EQ(heard->parent()->text(QAccessible::Name), "") << item;
        EXPECT_TRUE(heard->parent()->relations(QAccessible::Label).isEmpty()) << item;
    }
}

// Null when the widget has no interface or its interface offers no actions.
QAccessibleActionInterface* Actions(QWidget* widget) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
    return heard != nullptr ? heard->actionInterface() : nullptr;
}

// A screen reader chooses an item through its action, as a click would.
TEST_F(RadioGroup, AnItemsActionChoosesIt) {
    // Item 3 comes last because the step after the loop acts on the item already chosen.
    for (int item : {0, 3}) {
        QAccessibleActionInterface* actions = Actions(group.Button(item));
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(group.ItemIndex(), item);
    }
    // The chosen item's action keeps it chosen and raises nothing.
    Actions(group.Button(3))->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(group.ItemIndex(), 3);
    EXPECT_TRUE(group.Button(3)->isChecked());
    // Three actions leave two entries, since the last one changed nothing.
    EXPECT_EQ(clicks, (std::vector<int>{0, 3}));
}

TEST_F(RadioGroup, ItemsAreHeardAsCheckable) {
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(group.Button(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        EXPECT_TRUE(item->state().checkable) << i;
    }
}

// The keyboard on a box beside the group.
class RadioGroupFocus : public RadioGroup {
protected:
    RadioGroupFocus() {
        // The group ends at x = 26 + 167 = 193, so a box at 200 stands clear of it.
        before.setGeometry(200, 10, 80, 20);
        // The base constructor has already shown the window, and a child added after that stays
        // hidden until it is shown itself.
        before.show();
        window.activateWindow();
        // QApplication reports a focus widget only in an active window, so activation has to
        // finish before the focus is set and checked.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        before.setFocus();
        EXPECT_EQ(QApplication::focusWidget(), &before);
    }

    QLineEdit before{&window};
};

struct Choice {
    const char* what;
    // Gets both the fixture and the item; either case uses just one of them.
    std::function<void(RadioGroup&, QRadioButton&)> choose;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the fixture's own.
class RadioGroupChoice : public RadioGroupFocus, public testing::WithParamInterface<Choice> {};

// A screen reader's action leaves the focus where a click does: on the item.
TEST_P(RadioGroupChoice, LeavesTheFocusOnTheItem) {
    GetParam().choose(*this, *group.Button(2));
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), group.Button(2));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RadioGroupChoice,
    testing::Values(Choice{"click", [](RadioGroup& test, QRadioButton&) { test.ClickItem(2); }},
                    Choice{"action",
                           [](RadioGroup&, QRadioButton& item) {
                               QAccessible::queryAccessibleInterface(&item)
                                   ->actionInterface()
                                   ->doAction(QAccessibleActionInterface::toggleAction());
                           }}),
    CaseName());

struct EmptyPlace {
    const char* what;
    // Gives the point in the group widget's coordinates, worked out once the group is laid out.
    std::function<QPoint(const TRadioGroup&)> point;
};

class RadioGroupEmptyPlace : public RadioGroupFocus,
                             public testing::WithParamInterface<EmptyPlace> {};

TEST_P(RadioGroupEmptyPlace, TakesNoFocusAndChoosesNothing) {
    const QPoint inGroup = GetParam().point(group);
    // QTest sends the click straight to the widget it is given, so the test first finds the child
    // under the point, as a real click would, and maps the point into it. With no child there, the
    // group itself is clicked.
    QWidget* hit = group.Widget()->childAt(inGroup);
    QTest::mouseClick(hit != nullptr ? hit : group.Widget(), Qt::LeftButton, {},
                      hit != nullptr ? hit->mapFrom(group.Widget(), inGroup) : inGroup);
    EXPECT_EQ(QApplication::focusWidget(), &before);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RadioGroupEmptyPlace,
                         testing::Values(EmptyPlace{"frame_below_the_items",
                                                    [](const TRadioGroup& g) {
                                                        return QPoint(g.Width() / 2,
                                                                      g.Widget()->height() - 3);
                                                    }},
                                         EmptyPlace{"beside_an_items_text",
                                                    [](const TRadioGroup& g) {
                                                        const QRect item = g.Button(0)->geometry();
                                                        // Still within the button's rectangle, but at its
                                                        // right end, past the text.
                                                        return QPoint(item.right() - 2,
                                                                      item.center().y());
                                                    }}),
                         CaseName());

} // namespace
