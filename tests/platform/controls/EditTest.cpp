/*
 * Drives a TEdit the way a user does, with key clicks, the clipboard, the context menu and drag
 * events sent to its line edit, and checks the text that is left. The fixture shows one box, and
 * its helpers for pasting and undoing carry the tests of the length limit and of the undo history.
 * Tables of cases cover that limit, text set by code, and what copied text or an image becomes in
 * the box. For a paste that runs out of memory, a recording dispatcher takes the place of the
 * current one and counts the errors.
 */
#include "platform/controls/Edit.h"
#include "platform/controls/Events.h"
#include "platform/rtl/StrToInt.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <new>
#include <ostream>
#include <string>

namespace {

class Edit : public testing::Test {
protected:
    Edit() {
        edit.Widget()->show();
        edit.Widget()->setFocus();
    }

    void Paste(const QString& text) {
        // Goes through the clipboard and the key, so that the test takes the path of a paste
        // rather than inserting the text directly.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&edit.LineEdit(), Qt::Key_V, Qt::ControlModifier);
    }

    // Pastes over the whole text, as a user does after Ctrl+A.
    void PasteOver(const QString& text) {
        QTest::keyClick(&edit.LineEdit(), Qt::Key_A, Qt::ControlModifier);
        Paste(text);
    }

    void Undo() { QTest::keyClick(&edit.LineEdit(), Qt::Key_Z, Qt::ControlModifier); }

    TEdit edit;
};

// Characters beyond the Basic Multilingual Plane, two UTF-16 units each.
const QString kDigit = QString::fromUcs4(U"\U0001D7CF"); // mathematical bold one
const QString kFace = QString::fromUcs4(U"\U0001F600");

struct Limit {
    const char* what;
    QString before; // the box's text, the cursor after its first character
    QString pasted; // over the whole text where `before` is empty
    QString kept;
    friend void PrintTo(const Limit& l, std::ostream* os) { *os << l.what; }
};

class EditLimit : public Edit, public testing::WithParamInterface<Limit> {};

// The limit counts characters, whatever their plane, and cuts none in half.
TEST_P(EditLimit, KeepsWhatFitsOfAPaste) {
    const Limit& limit = GetParam();
    // An empty `before` means that the box is empty already and the paste fills it, so undoing it
    // must bring back the empty text.
    if (limit.before.isEmpty()) {
        PasteOver(limit.pasted);
    } else {
        edit.LineEdit().setText(limit.before);
        // Cursor positions count UTF-16 units: a face takes two, so the first character ends at 2,
        // and at 1 the cursor would stand inside the pair.
        edit.LineEdit().setCursorPosition(limit.before.front().isHighSurrogate() ? 2 : 1);
        Paste(limit.pasted);
    }
    EXPECT_EQ(edit.LineEdit().text(), limit.kept);
    // The cut paste is one step, undone as a whole.
    Undo();
    EXPECT_EQ(edit.LineEdit().text(), limit.before);
}

const qsizetype kMax = TEdit::kMaxLength;

// In the row with the limit between the halves, kMax - 1 ones and one bold one make kMax
// characters but kMax + 1 units, so a count in units would split the pair. Where two characters
// are there before, kMax - 2 of the paste fit.
INSTANTIATE_TEST_SUITE_P(
    Table, EditLimit,
    testing::Values(
        Limit{"digits_4066", "", QStringLiteral("1").repeated(4066),
              QStringLiteral("1").repeated(4066)},
        Limit{"digits_at_the_limit", "", QStringLiteral("1").repeated(kMax),
              QStringLiteral("1").repeated(kMax)},
        Limit{"digits_one_beyond", "", QStringLiteral("1").repeated(kMax + 1),
              QStringLiteral("1").repeated(kMax)},
        Limit{"digits_16_million", "", QStringLiteral("1").repeated(16 * 1024 * 1024),
              QStringLiteral("1").repeated(kMax)},
        Limit{"faces_4000", "", kFace.repeated(4000), kFace.repeated(4000)},
        Limit{"bold_ones_4066", "", kDigit.repeated(4066), kDigit.repeated(4066)},
        Limit{"bold_ones_at_the_limit", "", kDigit.repeated(kMax), kDigit.repeated(kMax)},
        Limit{"bold_ones_one_beyond", "", kDigit.repeated(kMax + 1), kDigit.repeated(kMax)},
        Limit{"bold_ones_twice_the_limit", "", kDigit.repeated(2 * kMax), kDigit.repeated(kMax)},
        Limit{"the_limit_between_the_halves_of_a_pair", "",
              QStringLiteral("1").repeated(kMax - 1) + kDigit.repeated(2),
              QStringLiteral("1").repeated(kMax - 1) + kDigit},
        Limit{"the_box_counts_from_the_cut", "",
              QStringLiteral("1").repeated(kMax - 1) + QStringLiteral("2") + kDigit.repeated(kMax),
              QStringLiteral("1").repeated(kMax - 1) + QStringLiteral("2")},
        Limit{"into_text_only_what_is_left", QStringLiteral("12"),
              QStringLiteral("x").repeated(kMax),
              QStringLiteral("1") + QStringLiteral("x").repeated(kMax - 2) + QStringLiteral("2")},
        Limit{"pairs_into_text_only_what_is_left", QStringLiteral("12"), kDigit.repeated(kMax),
              QStringLiteral("1") + kDigit.repeated(kMax - 2) + QStringLiteral("2")},
        Limit{"pairs_beside_pairs", kFace.repeated(2), kDigit.repeated(kMax),
              kFace + kDigit.repeated(kMax - 2) + kFace}),
    CaseName());

struct Set {
    const char* what;
    std::string text;
    qsizetype characters;
    friend void PrintTo(const Set& s, std::ostream* os) { *os << s.what; }
};

class EditSetText : public testing::TestWithParam<Set> {};

TEST_P(EditSetText, IsCutAtTheLimit) {
    TEdit edit;
    edit.SetText(GetParam().text);
    // toUcs4 gives one element for each character, so kMax bold ones count as kMax though the text
    // holds twice as many units.
    EXPECT_EQ(edit.LineEdit().text().toUcs4().size(), GetParam().characters);
    // A high surrogate as the last unit would be half a character left over by the cut.
    EXPECT_FALSE(edit.LineEdit().text().back().isHighSurrogate());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditSetText,
    testing::Values(Set{"digits", std::string(static_cast<std::size_t>(kMax) + 5, '7'), kMax},
                    Set{"bold_ones", kDigit.repeated(kMax + 5).toStdString(), kMax},
                    Set{"bold_ones_4066", kDigit.repeated(4066).toStdString(), 4066}),
    CaseName());

// A character typed into a full box is not taken, whatever its plane.
TEST_F(Edit, TypingIntoAFullBoxTakesNothing) {
    // One place is left free. The face fills it although it takes two units, and the bold one and
    // the y that follow must then be refused.
    PasteOver(QStringLiteral("1").repeated(kMax - 1));
    QTest::sendKeyEvent(QTest::KeyAction::Click, &edit.LineEdit(), Qt::Key_unknown, kFace,
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Click, &edit.LineEdit(), Qt::Key_unknown, kDigit,
                        Qt::NoModifier);
    QTest::keyClicks(&edit.LineEdit(), QStringLiteral("y"));
    EXPECT_EQ(edit.LineEdit().text(), QStringLiteral("1").repeated(kMax - 1) + kFace);
}

// Each long paste and its replacement would stay in the history for good:
// Ctrl+Z would walk back through every round. Three rounds already hold more
// than the budget.
TEST_F(Edit, TheUndoHistoryOfLongTextsIsBounded) {
    const QString longest(TEdit::kMaxLength, u'1');
    // Each round puts a longest text in and takes it out again, so an unbounded history would grow
    // by that much text every time.
    for (int round = 0; round < 3; ++round) {
        PasteOver(longest);
        PasteOver(QStringLiteral("40"));
    }
    ASSERT_EQ(edit.Text(), "40");

    // The latest step can still be undone.
    Undo();
    EXPECT_EQ(edit.LineEdit().text(), longest);

    qsizetype walkedBack = 0;
    QString before = edit.LineEdit().text();
    // The cap of 1000 keeps a history that never runs out from hanging the test; the check after
    // the loop then fails.
    for (int undo = 0; undo < 1000 && edit.LineEdit().isUndoAvailable(); ++undo) {
        Undo();
        const QString now = edit.LineEdit().text();
        walkedBack += std::abs(now.size() - before.size());
        before = now;
    }
    EXPECT_FALSE(edit.LineEdit().isUndoAvailable());
    EXPECT_LE(walkedBack, TEdit::kUndoBudget + 2 * TEdit::kMaxLength);
}

TEST_F(Edit, AfterTheHistoryIsCutTheBoxEditsOnAsBefore) {
    const QString longest(TEdit::kMaxLength, u'1');
    PasteOver(longest);
    PasteOver(QStringLiteral("40"));
    PasteOver(longest);
    QTest::keyClick(&edit.LineEdit(), Qt::Key_Home);
    // Delete takes the first 1 and so makes room for the x. The text is then as long as the limit
    // again, and Backspace at the end leaves one character less.
    QTest::keyClick(&edit.LineEdit(), Qt::Key_Delete);
    QTest::keyClicks(&edit.LineEdit(), QStringLiteral("x"));
    EXPECT_EQ(edit.LineEdit().cursorPosition(), 1);
    QTest::keyClick(&edit.LineEdit(), Qt::Key_End);
    QTest::keyClick(&edit.LineEdit(), Qt::Key_Backspace);
    const QString typed = QStringLiteral("x") + longest.mid(1);
    EXPECT_EQ(edit.Text(), typed.chopped(1).toStdString());
    Undo();
    EXPECT_EQ(edit.Text(), typed.toStdString());
}

// What a user copies from a terminal, a spreadsheet cell or a web page, and
// how it reaches the box.
struct PasteCase {
    const char* what;
    const char16_t* text; // copied as text; none: an image is copied
    std::string held;     // what the box then holds, "12" being there before
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.what;
}

// The caller owns the data. A null text gives an image with no text beside it, so there is nothing
// in it for a line edit to take.
std::unique_ptr<QMimeData> Copied(const PasteCase& c) {
    auto data = std::make_unique<QMimeData>();
    if (c.text != nullptr) {
        data->setText(QString::fromUtf16(c.text));
        return data;
    }
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
    return data;
}

class EditPaste : public Edit, public testing::WithParamInterface<PasteCase> {
protected:
    // The box holds "12", all of it selected, as after Ctrl+A.
    void HoldSelected() {
        edit.SetText("12");
        edit.LineEdit().selectAll();
    }

    void Copy() { QGuiApplication::clipboard()->setMimeData(Copied(GetParam()).release()); }

    void PasteByKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Starting from 12 again each time keeps the result of an earlier paste from passing for
        // this one's.
        HoldSelected();
        Copy();
        QTest::keyClick(&edit.LineEdit(), key, modifiers);
    }

    void PasteFromMenu() {
        HoldSelected();
        Copy();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                edit.LineEdit().mapToGlobal(QPoint(2, 2)));
        // The event opens the menu and returns while it is still showing, so it can be looked up
        // here among the visible top-level widgets.
        QApplication::sendEvent(&edit.LineEdit(), &event);
        QMenu* menu = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<QMenu*>(widget);
                shown != nullptr && shown->isVisible()) {
                menu = shown;
            }
        }
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // An entry's text may carry its shortcut after a tab. Only the part before it is
            // compared, and with the toolkit's own translation, so the test does not depend on the
            // language.
            if (action->text().section(u'\t', 0, 0) ==
                QCoreApplication::translate("QLineEdit", "&Paste")) {
                paste = action;
            }
        }
        ASSERT_NE(paste, nullptr);
        if (paste->isEnabled()) {
            paste->trigger();
        }
        menu->close();
    }

    // A drop lands where the pointer is, beside what the box holds.
    void Drop() {
        edit.SetText("");
        // The events hold only a pointer to the data, which must live until both have been
        // handled.
        const std::unique_ptr<QMimeData> dropped = Copied(GetParam());
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, dropped.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&edit.LineEdit(), &enter);
        // As in a real drag, the drop follows only if the box accepted the enter event; a refusal
        // leaves the box empty.
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, dropped.get(), Qt::LeftButton, {});
            QApplication::sendEvent(&edit.LineEdit(), &drop);
        }
    }

    void ExpectHeld(const char* how) {
        const std::string& held = GetParam().held;
        EXPECT_EQ(edit.Text(), held) << how;
        // What the box holds is what it shows.
        EXPECT_EQ(edit.LineEdit().displayText().toStdString(), held) << how;
        // A held text of 12 marks the cases where nothing was taken. The others hold 30, and
        // converting it shows that no line break came along unseen.
        if (held != "12") {
            try {
                EXPECT_EQ(StrToInt(edit.Text()), 30) << how;
            } catch (const std::exception& error) {
                ADD_FAILURE() << how << ": " << error.what();
            }
        }
    }
};

TEST_P(EditPaste, TakesOneLineAndNothingButText) {
    PasteByKey(Qt::Key_V, Qt::ControlModifier);
    ExpectHeld("Ctrl+V");
    PasteByKey(Qt::Key_Insert, Qt::ShiftModifier);
    ExpectHeld("Shift+Insert");
    PasteFromMenu();
    ExpectHeld("the menu's paste");
    Drop();
    // Drop empties the box first, so a case that takes nothing ends empty here rather than at 12.
    if (GetParam().held == "12") {
        EXPECT_EQ(edit.Text(), "") << "drop";
    } else {
        ExpectHeld("drop");
    }
}

const PasteCase kPastes[] = {
    {"line feed after", u"30\n", "30"},
    {"CR LF after", u"30\r\n", "30"},
    {"CR after", u"30\r", "30"},
    {"line feed before", u"\n30", "30"},
    {"blank lines around", u"\r\n\n30\r\n\r\n", "30"},
    {"two lines", u"30\n40", "30"},
    {"two lines CR LF", u"30\r\n40\r\n", "30"},
    {"line separator", u"30\u2028", "30"},
    {"paragraph separator", u"\u202930\u202940", "30"},
    {"an image", nullptr, "12"},
    {"line breaks alone", u"\r\n\n", "12"},
};

INSTANTIATE_TEST_SUITE_P(, EditPaste, testing::ValuesIn(kPastes), CaseName());

// Text the toolkit fails to fetch for want of memory, as a 16 MiB paste does
// under a tight address-space limit.
class TooLargeForMemory : public QMimeData {
public:
    // Claims to have text, so that the box goes on to fetch it; the failure comes only in
    // retrieveData.
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override { throw std::bad_alloc(); }
};

// Records the errors that reach it, as the application's does before its box.
class RecordingDispatcher : public TEventDispatcher {
public:
    // Takes over as dispatcher while it lives and puts the previous one back at the end. That is
    // why it must not be copied: a copy's destructor would put the previous one back as well.
    RecordingDispatcher() : previous_(SetEventDispatcher(this)) {}
    ~RecordingDispatcher() override { SetEventDispatcher(previous_); }
    RecordingDispatcher(const RecordingDispatcher&) = delete;
    RecordingDispatcher& operator=(const RecordingDispatcher&) = delete;

    void Dispatch(const TNotifyEvent& handler, TObject* sender) override {
        // Catches only the lack of memory; another kind of exception goes on to the caller.
        try {
            handler(sender);
        } catch (const std::bad_alloc&) {
            ++outOfMemory;
        }
    }
    int outOfMemory = 0;

private:
    TEventDispatcher* previous_;
};

TEST_F(Edit, APasteTooLargeForMemoryIsReportedAndTheBoxStaysAsItWas) {
    RecordingDispatcher dispatcher;
    edit.SetText("12");
    // The clipboard takes this object over, while the one dropped below stays on the stack and
    // outlives its events.
    QGuiApplication::clipboard()->setMimeData(new TooLargeForMemory);
    QTest::keyClick(&edit.LineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dispatcher.outOfMemory, 1);
    EXPECT_EQ(edit.Text(), "12");

    TooLargeForMemory dropped;
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&edit.LineEdit(), &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&edit.LineEdit(), &drop);
    // The count goes on from the paste, so 2 means exactly one report for the drop.
    EXPECT_EQ(dispatcher.outOfMemory, 2);
    EXPECT_EQ(edit.Text(), "12");
}

} // namespace
