#include "platform/controls/Edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

class Edit : public testing::Test {
protected:
    Edit() {
        edit.Widget()->show();
        edit.Widget()->setFocus();
    }

    void Paste(const QString& text) {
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

TEST_F(Edit, APasteBeyondTheLimitIsCutThere) {
    struct Case {
        qsizetype pasted;
        qsizetype kept;
    };
    for (const Case& c : {Case{4066, 4066}, Case{TEdit::kMaxLength, TEdit::kMaxLength},
                          Case{TEdit::kMaxLength + 1, TEdit::kMaxLength},
                          Case{16 * 1024 * 1024, TEdit::kMaxLength}}) {
        PasteOver(QString(c.pasted, u'1'));
        EXPECT_EQ(edit.Text(), std::string(static_cast<std::size_t>(c.kept), '1'))
            << c.pasted << " pasted";
    }
}

TEST_F(Edit, APasteFillsOnlyWhatIsLeft) {
    edit.SetText("12");
    edit.LineEdit().setCursorPosition(1);
    Paste(QString(TEdit::kMaxLength, u'x'));
    EXPECT_EQ(edit.Text(),
              "1" + std::string(static_cast<std::size_t>(TEdit::kMaxLength) - 2, 'x') + "2");
}

TEST_F(Edit, ASetTextIsCutAtTheLimit) {
    edit.SetText(std::string(static_cast<std::size_t>(TEdit::kMaxLength) + 5, '7'));
    EXPECT_EQ(edit.Text().size(), static_cast<std::size_t>(TEdit::kMaxLength));
}

TEST_F(Edit, ShortEditsAreAllUndone) {
    QTest::keyClicks(&edit.LineEdit(), QStringLiteral("40"));
    PasteOver(QStringLiteral("123"));
    QTest::keyClick(&edit.LineEdit(), Qt::Key_Backspace);
    ASSERT_EQ(edit.Text(), "12");
    Undo();
    EXPECT_EQ(edit.Text(), "123");
    Undo();
    EXPECT_EQ(edit.Text(), "40");
}

// Each long paste and its replacement would stay in the history for good:
// Ctrl+Z would walk back through every round. Three rounds already hold more
// than the budget.
TEST_F(Edit, TheUndoHistoryOfLongTextsIsBounded) {
    const QString longest(TEdit::kMaxLength, u'1');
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

} // namespace
