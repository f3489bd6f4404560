#include "platform/controls/Label.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Panel.h"

#include "support/QtPrinters.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class Label : public testing::Test {
protected:
    Label() {
        panel.SetBounds(0, 0, 215, 135);
        label.SetParent(&panel);
        edit.SetParent(&panel);
        label.SetBounds(24, 76, 48, 13);
        label.SetAlignment(TAlignment::taRightJustify);
        label.SetCaption("&Largura:");
        label.SetFocusControl(&edit);
        // As the form does once its layout is in.
        label.LayoutLoaded();
    }

    // TextShowMnemonic leaves the "&" out of the measured width, as the label does when it draws
    // the caption.
    QSize TextSize(const char* caption) const {
        return QFontMetrics(label.Widget()->font()).size(Qt::TextShowMnemonic, caption);
    }

    // Declared first and so destroyed last, after the two controls placed on it.
    TPanel panel;
    TLabel label;
    TEdit edit;
};

TEST_F(Label, KeepsTheSizeItWasMadeWith) {
    EXPECT_EQ(label.Widget()->geometry(), QRect(24, 76, 48, 13));
    EXPECT_EQ(static_cast<QLabel*>(label.Widget())->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

// Whatever captions come before loading, none of them resizes the label.
TEST(LabelLoading, KeepsTheBoxItIsGivenUntilLoaded) {
    TPanel panel;
    TLabel label;
    label.SetParent(&panel);
    label.SetBounds(24, 76, 48, 13);
    label.SetAlignment(TAlignment::taRightJustify);
    for (const char* caption : {"&Largura:", "", "&Raio:", "A much longer caption:"}) {
        label.SetCaption(caption);
        EXPECT_EQ(label.Widget()->geometry(), QRect(24, 76, 48, 13)) << caption;
    }
    label.LayoutLoaded();
    EXPECT_EQ(label.Widget()->geometry(), QRect(24, 76, 48, 13));
    // Then every change fits the text, an empty caption's too.
    for (const char* caption : {"&Raio:", "", "&Raio:"}) {
        label.SetCaption(caption);
        const QSize text = QFontMetrics(label.Widget()->font()).size(Qt::TextShowMnemonic, caption);
        EXPECT_EQ(label.Widget()->geometry(), QRect(QPoint(72 - text.width(), 76), text))
            << caption;
    }
}

TEST_F(Label, ANewCaptionFitsTheTextAndKeepsTheRightEdge) {
    for (const char* caption :
         {"&Raio:", "&Lado:", "&Base:", "&Largura:", "A much longer caption:"}) {
        label.SetCaption(caption);
        const QSize text = TextSize(caption);
        EXPECT_EQ(label.Width(), text.width()) << caption;
        EXPECT_EQ(label.Height(), text.height()) << caption;
        // The right edge from the fixture's bounds, 24 + 48 = 72: a wider caption has to move
        // Left, not the edge.
        EXPECT_EQ(label.Left() + label.Width(), 72) << caption;
        EXPECT_EQ(label.Top(), 76) << caption;
        EXPECT_EQ(label.Caption(), caption);
    }
}

// A screen reader names the box by its label's caption as it shows, without
// the accelerator's "&", and follows the caption when the kind changes it.
TEST_F(Label, NamesItsEntryBoxForScreenReaders) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit.Widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), "Largura:");
    label.SetCaption("&Raio:");
    // `box` was fetched before the change, so the interface already handed out must give the new
    // name.
    EXPECT_EQ(box->text(QAccessible::Name), "Raio:");
}

} // namespace
