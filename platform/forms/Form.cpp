#include "platform/forms/Form.h"

#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/forms/LayoutReader.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

int displayPixelsPerInch = 0; // 0: ask the screen

// a * b / c, rounded to the nearest whole pixel.
int MulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

void ScaleControls(TWinControl& parent, int numerator, int denominator) {
    for (TControl* control : parent.Controls()) {
        // Aligned controls follow their parent's new size on their own.
        if (control->Align() == TAlign::alNone) {
            const int left = MulDiv(control->Left(), numerator, denominator);
            const int top = MulDiv(control->Top(), numerator, denominator);
            const int right = MulDiv(control->Left() + control->Width(), numerator, denominator);
            const int bottom = MulDiv(control->Top() + control->Height(), numerator, denominator);
            auto* edit = dynamic_cast<TEdit*>(control);
            control->SetBounds(left, top, right - left,
                               edit != nullptr ? edit->HeightForFont() : bottom - top);
        }
        if (auto* container = dynamic_cast<TWinControl*>(control)) {
            ScaleControls(*container, numerator, denominator);
        }
    }
}

// Tab stops in the order the tab orders give, children of a control in place
// of the control.
void CollectTabStops(const TWinControl& parent, std::vector<QWidget*>& stops) {
    std::vector<const TWinControl*> children;
    for (const TControl* control : parent.Controls()) {
        if (auto* windowed = dynamic_cast<const TWinControl*>(control)) {
            children.push_back(windowed);
        }
    }
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    for (const TWinControl* child : children) {
        const std::vector<QWidget*> own = child->FocusWidgets();
        stops.insert(stops.end(), own.begin(), own.end());
        CollectTabStops(*child, stops);
    }
}

// Whether the letter is the "&" letter of the caption.
bool IsAccelerator(const QKeyEvent& key, const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0].key() == key.key();
}

bool CanTakeFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

} // namespace

// The top-level window: a scroll area around the client area.
class TForm::Window : public QScrollArea {
public:
    explicit Window(TForm& form) : form_(form) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(new QWidget); // the scroll area, a Qt parent, owns it
        widget()->setBackgroundRole(QPalette::Button);
        widget()->setAutoFillBackground(true);
    }

protected:
    bool event(QEvent* event) override {
        // The frame is known only once the window system has shown the window;
        // later the size is the user's.
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            QTimer::singleShot(0, this, [this] { form_.FitOuterSize(); });
        }
        return QScrollArea::event(event);
    }

    // Keys that reach the window were left alone by the focused control: it
    // takes no typed text.
    void keyPressEvent(QKeyEvent* event) override {
        if (!form_.PressAccelerator(*event)) {
            QScrollArea::keyPressEvent(event);
        }
    }

private:
    TForm& form_;
    bool shown_ = false;
};

TForm::TForm() : TWinControl(std::make_unique<Window>(*this)) {
    client_ = FormWindow().widget();
}

TForm::~TForm() = default;

TForm::Window& TForm::FormWindow() const {
    return static_cast<Window&>(*Widget());
}

std::string TForm::Caption() const {
    return Widget()->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    Widget()->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetWindowBounds(const QRect& bounds) {
    windowBounds_ = bounds;
    Widget()->move(bounds.topLeft());
    Widget()->resize(bounds.size());
    FitOuterSize();
}

void TForm::FitOuterSize() {
    if (windowBounds_.isEmpty()) {
        return;
    }
    const QSize frame = Widget()->frameGeometry().size() - Widget()->size();
    const QSize inner = windowBounds_.size() - frame;
    if (Widget()->size() != inner) {
        Widget()->resize(inner);
    }
}

void TForm::SetFontName(const std::string& family) {
    QString name = QString::fromStdString(family);
    // Layouts made on Windows name its dialog font; Liberation Sans has the
    // metrics of what Windows shows for it, so captions fit their boxes.
    // Asking for it by name spares the search through every fallback.
    if (name == QLatin1String("MS Sans Serif") && !QFontDatabase::hasFamily(name)) {
        name = QStringLiteral("Liberation Sans");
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
    return Widget()->font().pixelSize();
}

void TForm::ScaleToDisplay(int pixelsPerInch) {
    if (pixelsPerInch == designPixelsPerInch_) {
        return;
    }
    SetFontHeight(MulDiv(FontHeight(), pixelsPerInch, designPixelsPerInch_));
    const int textHeight = QFontMetrics(Widget()->font()).height();
    if (textHeight != designTextHeight_) {
        ScaleControls(*this, textHeight, designTextHeight_);
    }
}

int TForm::DisplayPixelsPerInch() {
    if (displayPixelsPerInch > 0) {
        return displayPixelsPerInch;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

void TForm::SetDisplayPixelsPerInch(int pixelsPerInch) {
    displayPixelsPerInch = pixelsPerInch;
}

void TForm::ReadLayout() {
    TPublisher published;
    Publish(published);
    ::ReadLayout(*this, published);
    ScaleToDisplay(DisplayPixelsPerInch());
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
    if (key.modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) {
        return false;
    }
    for (const auto& component : Components()) {
        if (auto* label = dynamic_cast<TLabel*>(component.get())) {
            TWinControl* target = label->FocusControl();
            if (target != nullptr && CanTakeFocus(label->Widget()) &&
                CanTakeFocus(target->Widget()) &&
                IsAccelerator(key, QString::fromStdString(label->Caption()))) {
                target->Widget()->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        } else if (auto* button = dynamic_cast<TBitBtn*>(component.get())) {
            if (CanTakeFocus(button->Widget()) &&
                IsAccelerator(key, QString::fromStdString(button->Caption()))) {
                button->Widget()->setFocus(Qt::ShortcutFocusReason);
                button->Click();
                return true;
            }
        }
    }
    return false;
}

void TForm::Show() {
    Widget()->show();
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
    client_->setMinimumSize(extent);
}
