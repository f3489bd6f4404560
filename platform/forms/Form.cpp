#include "platform/forms/Form.h"

#include "platform/controls/Accessible.h"
#include "platform/desktop/FocusWithoutWindowManager.h"
#include "platform/desktop/FrameWatch.h"
#include "platform/desktop/ScaleSettings.h"
#include "platform/desktop/ScaledStyle.h"
#include "platform/desktop/StandInFont.h"
#include "platform/rtl/MulDiv.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {

// Tab stops in the order the tab orders give, children of a control in place
// of the control.
void CollectTabStops(const TWinControl& parent, std::vector<QWidget*>& stops) {
    std::vector<TWinControl*> children;
    for (TControl* control : parent.Controls()) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
            children.push_back(windowed);
        }
    }
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* child : children) {
        const std::vector<QWidget*> own = child->FocusWidgets();
        stops.insert(stops.end(), own.begin(), own.end());
        CollectTabStops(*child, stops);
    }
}

} // namespace

// The top-level window: a scroll area around the client area.
class TForm::Window : public QScrollArea {
public:
    explicit Window(TForm& form) : form_(form) {
        // A scroll area is a mere part of a window to Qt; this one is the window.
        UseAccessibleInterface<Window, AccessibleWithRole<QAccessible::Window>>();
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(new QWidget); // the scroll area, a Qt parent, owns it
        widget()->setBackgroundRole(QPalette::Button);
        widget()->setAutoFillBackground(true);
        // A letter alone is matched as Qt matches Alt and a letter: by the
        // key, so that it works in every keyboard layout (in a Cyrillic one
        // the key's symbol is no Latin letter). A box that takes typed text
        // claims the letter before the shortcut does.
        for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
            grabShortcut(QKeySequence(letter), Qt::WindowShortcut);
            grabShortcut(QKeySequence(Qt::SHIFT | letter), Qt::WindowShortcut);
        }
    }

    // The window manager's frame, once known.
    const QMargins& Frame() const { return frameWatch_.Margins(); }

    // Shown at its outer size from the first size a compositor sees on.
    void ShowWhole() {
        show();
        frameWatch_.Shown();
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            form_.outerSizeFit_.Resized(static_cast<QResizeEvent*>(event)->size());
        }
        return QScrollArea::event(event);
    }

private:
    TForm& form_;
    FrameWatch frameWatch_{*this, [this](const QMargins& frame) { form_.FitOuterSize(frame); }};
};

TForm::TForm() : TWinControl(std::make_unique<Window>(*this)) {
    SetClientWidget(WidgetAs<Window>().widget());
}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    return Widget()->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    Widget()->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetWindowBounds(const QRect& bounds) {
    windowBounds_ = bounds;
    outerSizeFit_.SetOuter(bounds);
    FitOuterSize(WidgetAs<Window>().Frame());
}

// The frame goes where the fit puts it, on the work area; the client area
// goes inside it there.
void TForm::FitOuterSize(const QMargins& frame) {
    if (windowBounds_.isEmpty()) {
        return;
    }
    const QScreen* screen = Widget()->screen();
    outerSizeFit_.SetWorkArea(screen != nullptr ? screen->availableGeometry() : QRect());
    const std::optional<QRect> client = outerSizeFit_.ClientFor(frame);
    if (!client) {
        return;
    }
    if (frame.isNull()) {
        // A window manager yet to take the window in puts its frame there.
        Widget()->move(client->topLeft());
        Widget()->resize(client->size());
    } else {
        // Placed from the frame, not from where Qt has the window: that may
        // not have caught up with the frame yet.
        Widget()->setGeometry(*client);
    }
}

void TForm::SetFontName(const std::string& family) {
    QString name = QString::fromStdString(family);
    // Until the stand-in is chosen, a likely one: asking for a missing family
    // would search through every fallback at start-up.
    standIn_ = !Installed(name);
    if (standIn_) {
        name = FirstInstalled(StandInFamilies());
    }
    QFont font = Widget()->font();
    font.setFamily(name);
    font.setStyleHint(QFont::SansSerif);
    Widget()->setFont(font);
}

void TForm::SetFontHeight(int pixels) {
    QFont font = Widget()->font();
    font.setPixelSize(pixels);
    Widget()->setFont(font);
}

int TForm::FontHeight() const {
    // A font given in points still has a height on the screen.
    const int pixels = Widget()->font().pixelSize();
    return pixels > 0 ? pixels : QFontInfo(Widget()->font()).pixelSize();
}

void TForm::ChooseStandInFont() {
    std::vector<TextInBox> captions;
    for (const auto& component : Components()) {
        const auto* control = dynamic_cast<const TControl*>(component.get());
        if (control != nullptr && !control->TextToFit().empty()) {
            const std::string_view text = control->TextToFit();
            captions.push_back({QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                                QSize(control->Width(), control->Height())});
        }
    }
    Widget()->setFont(StandInFont(StandInFamilies(), FontHeight(), captions));
}

void TForm::ScaleToDisplay(int pixelsPerInch) {
    if (pixelsPerInch == designPixelsPerInch_) {
        ScaledStyle::Install(1, 1);
        return;
    }
    // The layout's text height is its own font's; a stand-in is measured, so
    // that text keeps fitting the controls made for it.
    const int designTextHeight =
        standIn_ ? QFontMetrics(Widget()->font()).height() : designTextHeight_;
    SetFontHeight(MulDiv(FontHeight(), pixelsPerInch, designPixelsPerInch_));
    const int textHeight = QFontMetrics(Widget()->font()).height();
    // Indicators and icons grow with the text, in every window of the program.
    ScaledStyle::Install(textHeight, designTextHeight);
    if (textHeight != designTextHeight) {
        ScaleControls(textHeight, designTextHeight);
        // The whole arrangement shows at start, as it does on the design display.
        outerSizeFit_.SetScale(textHeight, designTextHeight);
        FitOuterSize(WidgetAs<Window>().Frame());
    }
}

int TForm::ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The scale the user set for Qt programs, and the desktop's text size
    // where the toolkit does not see it, count as so much more resolution.
    const int pixelsPerInch =
        screen != nullptr
            ? static_cast<int>(std::lround(screen->logicalDotsPerInch() * ScaleSettingFor(*screen) *
                                           DesktopTextScale()))
            : 0;
    return pixelsPerInch > 0 ? pixelsPerInch : 96;
}

void TForm::Loaded(int displayPixelsPerInch) {
    for (const auto& component : Components()) {
        component->LayoutLoaded();
    }
    if (standIn_) {
        ChooseStandInFont();
    }
    ScaleToDisplay(displayPixelsPerInch);
    UpdateScrollRange();
    ChainTabStops();
}

void TForm::ChainTabStops() {
    std::vector<QWidget*> stops;
    CollectTabStops(*this, stops);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

bool TForm::PressAccelerator(const QKeyEvent& key) {
    if (key.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier)) {
        return false;
    }
    // The first made of the controls that answer to the letter acts.
    for (const auto& component : Components()) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (control != nullptr && control->PressAccelerator(key)) {
            return true;
        }
    }
    return false;
}

void TForm::Show() {
    // The window opens with the focus on its client area, on none of its
    // controls: activated with none, Qt would give it to the first Tab stop.
    // Not on the window itself: a screen reader left on the window may take
    // the control the next key focuses as focused already and not say it
    // (Orca 48 hears the key from the X server beside the program, and finds
    // the new focus before the program's focus event reaches it).
    if (Widget()->focusWidget() == nullptr) {
        ClientWidget()->setFocus(Qt::OtherFocusReason);
    }
    WidgetAs<Window>().ShowWhole();
    TakeFocusWithoutWindowManager(*Widget());
}

void TForm::ControlChanged(TControl&) {
    UpdateScrollRange();
}

// The client area is never smaller than what its visible controls cover, so
// a smaller window shows scroll bars instead of squeezing them.
void TForm::UpdateScrollRange() {
    QSize extent(0, 0);
    for (const TControl* control : Controls()) {
        if (control->Visible()) {
            extent = extent.expandedTo(
                QSize(control->Left() + control->Width(), control->Top() + control->Height()));
        }
    }
    ClientWidget()->setMinimumSize(extent);
}
