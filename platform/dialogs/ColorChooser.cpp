#include "platform/dialogs/ColorChooser.h"

#include "platform/controls/PushButton.h"

#include "platform/dialogs/ButtonIcons.h"
#include "platform/dialogs/Caption.h"
#include "platform/dialogs/DialogButton.h"
#include "platform/dialogs/HueSaturationField.h"
#include "platform/dialogs/LuminanceBar.h"
#include "platform/dialogs/NumberBox.h"
#include "platform/dialogs/Swatch.h"
#include "platform/dialogs/SwatchGrid.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The table below is written eight to a line, so its lines are the grid's rows.
constexpr int kBasicColumns = 8;

// A tint, a light, the pure, a medium, a dark and a darkest row of red,
// orange, yellow, green, cyan, blue and magenta, with greys from white to
// black in the last column.
constexpr std::array<TColor, ColorChooser::kBasicColorCount> kBasicColors = {
    RGB(255, 192, 192), RGB(255, 224, 192), RGB(255, 255, 192), RGB(192, 255, 192),
    RGB(192, 255, 255), RGB(192, 192, 255), RGB(255, 192, 255), RGB(255, 255, 255),
    RGB(255, 128, 128), RGB(255, 192, 128), RGB(255, 255, 128), RGB(128, 255, 128),
    RGB(128, 255, 255), RGB(128, 128, 255), RGB(255, 128, 255), RGB(192, 192, 192),
    RGB(255, 0, 0),     RGB(255, 128, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),
    RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(160, 160, 160),
    RGB(192, 0, 0),     RGB(192, 96, 0),    RGB(192, 192, 0),   RGB(0, 192, 0),
    RGB(0, 192, 192),   RGB(0, 0, 192),     RGB(192, 0, 192),   RGB(128, 128, 128),
    RGB(128, 0, 0),     RGB(128, 64, 0),    RGB(128, 128, 0),   RGB(0, 128, 0),
    RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(64, 64, 64),
    RGB(64, 0, 0),      RGB(64, 32, 0),     RGB(64, 64, 0),     RGB(0, 64, 0),
    RGB(0, 64, 64),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(0, 0, 0),
};

} // namespace

const std::array<TColor, ColorChooser::kBasicColorCount>& ColorChooser::BasicColors() {
    return kBasicColors;
}

ColorChooser::ColorChooser(QWidget* parent, const QFont& font, const ChooserTexts& texts)
    : QDialog(parent), texts_(texts) {
    setFont(font);
    setWindowTitle(QString::fromUtf8(texts_.title));
    setObjectName(QStringLiteral("colorChooser"));

    // Widgets are made in Tab order; the layouts place them.
    basic_ = new SwatchGrid(kBasicColumns, kBasicColors, texts_,
                            QString::fromUtf8(texts_.basicColor), this);
    basic_->setObjectName(QStringLiteral("basicColors"));
    auto* basicLabel = new Caption(texts_.basicColors, basic_, this);
    custom_ = new SwatchGrid(kBasicColumns, kNoCustomColors, texts_,
                             QString::fromUtf8(texts_.customColor), this);
    custom_->setObjectName(QStringLiteral("customColors"));
    auto* customLabel = new Caption(texts_.customColors, custom_, this);
    define_ = new PushButton(QString::fromUtf8(texts_.defineCustomColors), this);
    define_->setObjectName(QStringLiteral("defineCustomColors"));
    auto* buttons = new QDialogButtonBox(this);
    // The toolkit's own buttons would speak its translation's words, or English.
    auto* ok = new DialogButton(QString::fromUtf8(texts_.ok), QStringLiteral("Enter"), buttons);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    auto* cancel =
        new DialogButton(QString::fromUtf8(texts_.cancel), QStringLiteral("Esc"), buttons);
    cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    ShareButtonIcons(*ok, *cancel);
    // A row of dialog buttons shares one width, that of the widest.
    const int buttonWidth = std::max(ok->sizeHint().width(), cancel->sizeHint().width());
    ok->setMinimumWidth(buttonWidth);
    cancel->setMinimumWidth(buttonWidth);

    auto* left = new QVBoxLayout;
    left->addWidget(basicLabel);
    left->addWidget(basic_);
    left->addSpacing(fontMetrics().height() / 2);
    left->addWidget(customLabel);
    left->addWidget(custom_);
    left->addStretch();
    left->addWidget(define_);
    left->addWidget(buttons);

    BuildCustomPart();

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left);
    whole->addWidget(customPart_);
    // The window takes the size its parts ask for, and grows when widened.
    whole->setSizeConstraint(QLayout::SetFixedSize);

    connect(basic_, &SwatchGrid::Picked, this, [this](int index) {
        custom_->SetSelected(-1);
        SetRgb(basic_->ColorAt(index));
    });
    connect(custom_, &SwatchGrid::Picked, this, [this](int index) {
        basic_->SetSelected(-1);
        SetRgb(custom_->ColorAt(index));
    });
    connect(define_, &QPushButton::clicked, this, &ColorChooser::Widen);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    ShowCurrent();
}

ColorChooser::~ColorChooser() = default;

void ColorChooser::BuildCustomPart() {
    customPart_ = new QWidget(this);
    customPart_->setObjectName(QStringLiteral("customPart"));
    customPart_->hide();

    field_ = new HueSaturationField(texts_, customPart_);
    field_->setObjectName(QStringLiteral("hueSaturation"));
    luminanceBar_ = new LuminanceBar(texts_, customPart_);
    luminanceBar_->setObjectName(QStringLiteral("luminanceBar"));
    current_ = new Swatch(texts_, customPart_);
    current_->setObjectName(QStringLiteral("currentColor"));
    current_->setCheckable(false);
    // A stop of its own, so that the colour the boxes make can be heard.
    current_->setFocusPolicy(Qt::TabFocus);
    current_->SetDescription(QString::fromUtf8(texts_.currentColor));
    current_->setFixedSize(current_->sizeHint() * 2);

    const auto box = [this](const char* name, int maximum) {
        auto* made = new NumberBox(maximum, customPart_);
        made->setObjectName(QLatin1String(name));
        return made;
    };
    hue_ = box("hue", kHueSteps - 1);
    saturation_ = box("saturation", kHlsMax);
    luminance_ = box("luminance", kHlsMax);
    red_ = box("red", 255);
    green_ = box("green", 255);
    blue_ = box("blue", 255);
    auto* add = new PushButton(QString::fromUtf8(texts_.addToCustomColors), customPart_);
    add->setObjectName(QStringLiteral("addToCustomColors"));

    auto* spectrum = new QHBoxLayout;
    spectrum->addWidget(field_);
    spectrum->addWidget(luminanceBar_);

    auto* boxes = new QGridLayout;
    auto* swatchColumn = new QVBoxLayout;
    swatchColumn->addWidget(current_, 0, Qt::AlignHCenter);
    swatchColumn->addWidget(new QLabel(QString::fromUtf8(texts_.sample), customPart_), 0,
                            Qt::AlignHCenter);
    swatchColumn->addStretch();
    boxes->addLayout(swatchColumn, 0, 0, 3, 1);
    NumberBox* const order[] = {hue_, saturation_, luminance_, red_, green_, blue_};
    for (int i = 0; i < 6; ++i) {
        NumberBox* target = order[i];
        const int column = 1 + (i / 3) * 2;
        boxes->addWidget(new Caption(texts_.boxes[i], target, customPart_), i % 3, column,
                         Qt::AlignRight);
        boxes->addWidget(target, i % 3, column + 1);
    }

    auto* layout = new QVBoxLayout(customPart_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(spectrum);
    layout->addLayout(boxes);
    layout->addStretch();
    layout->addWidget(add);

    connect(field_, &HueSaturationField::Changed, this, [this](int hue, int saturation) {
        // Black and white show no hue, so picking one there lifts the colour to the middle.
        const bool flat = hls_.luminance == 0 || hls_.luminance == kHlsMax;
        SetHls({hue, saturation, flat ? kHlsMax / 2 : hls_.luminance});
    });
    connect(luminanceBar_, &LuminanceBar::Changed, this, [this](int luminance) {
        SetHls({hls_.hue, hls_.saturation, luminance});
    });
    for (NumberBox* rgbBox : {red_, green_, blue_}) {
        connect(rgbBox, &QSpinBox::valueChanged, this, &ColorChooser::ReadRgbBoxes);
    }
    for (NumberBox* hlsBox : {hue_, saturation_, luminance_}) {
        connect(hlsBox, &QSpinBox::valueChanged, this, &ColorChooser::ReadHlsBoxes);
    }
    connect(add, &QPushButton::clicked, this, &ColorChooser::AddToCustomColors);
}

// SetRgb() goes first because the search needs the masked rgb_. Pure red is found at index 16, the
// start of the third row; a colour not in the table leaves both grids unmarked, even if it is
// among the custom ones.
void ColorChooser::SetCurrentColor(TColor color) {
    SetRgb(color);
    custom_->SetSelected(-1);
    const auto* const found = std::find(kBasicColors.begin(), kBasicColors.end(), rgb_);
    basic_->SetSelected(
        found == kBasicColors.end() ? -1 : static_cast<int>(found - kBasicColors.begin()));
}

QString ColorChooser::Confirmation() const {
    return QString::fromUtf8(texts_.chosen)
        .arg(QString::fromStdString(SpokenColor(rgb_, texts_.language)));
}

TCustomColors ColorChooser::CustomColors() const {
    TCustomColors colors{};
    for (int i = 0; i < kCustomColorCount; ++i) {
        colors[i] = custom_->ColorAt(i);
    }
    return colors;
}

// nextCustom_ stays where it is, so a later addition may overwrite a slot filled here.
void ColorChooser::SetCustomColors(const TCustomColors& colors) {
    for (int i = 0; i < kCustomColorCount; ++i) {
        custom_->SetColorAt(i, colors[i]);
    }
}

// A selected slot is overwritten and does not use up a turn. Otherwise slots are filled in turn,
// whether or not they hold a colour already, and after the last comes slot 0 again.
void ColorChooser::AddToCustomColors() {
    int slot = custom_->Selected();
    if (slot < 0) {
        slot = nextCustom_;
        nextCustom_ = (nextCustom_ + 1) % kCustomColorCount;
    }
    custom_->SetColorAt(slot, rgb_);
}

// isHidden() tells whether the part itself was hidden, so the answer holds even while the dialog
// is not on screen; isVisible() would then be false either way.
bool ColorChooser::Widened() const {
    return !customPart_->isHidden();
}

void ColorChooser::Widen() {
    if (Widened()) {
        return;
    }
    customPart_->show();
    // The button has done its work; the focus goes on to the rainbow it opened.
    field_->setFocus(Qt::OtherFocusReason);
    define_->setEnabled(false);
}

// Centred across, with a third of the spare height above. A 400 by 300 frame on a 1920 by 1080
// screen at 0, 0 goes to 760, 260; one 1200 high would get y = -40 and is held at 0.
QPoint ColorChooser::Placement(const QRect& available, const QSize& frame) {
    const int x = available.left() + (available.width() - frame.width()) / 2;
    const int y = available.top() + (available.height() - frame.height()) / 3;
    // A window larger than the screen keeps its top-left corner on it.
    return {std::max(x, available.left()), std::max(y, available.top())};
}

// Each showing places the dialog afresh, with the margins known by then; later ones come through
// FrameChanged().
void ColorChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Place(frameWatch_.Margins());
}

// By the outer frame; the client area goes where that puts it, for the frame
// may be known to the window manager before Qt's own idea of it catches up.
void ColorChooser::Place(const QMargins& frame) {
    if (const QScreen* shown = screen()) {
        const QPoint at = Placement(shown->availableGeometry(), size() + FrameSize(frame));
        // setGeometry() takes the client area, hence the shift: with margins of 4 at the left and
        // 24 at the top, a frame at 760, 260 puts the client area at 764, 284.
        setGeometry(QRect(at + QPoint(frame.left(), frame.top()), size()));
        placedSize_ = size();
    }
}

// Placed again whenever the window manager's frame changes, which may take a
// step or two while the window manager takes the dialog in, for as long as
// the dialog keeps the size it was placed with: once the user has resized or
// maximised it, its place is the user's.
void ColorChooser::FrameChanged(const QMargins& frame) {
    // Widening a dialog on screen changes size() too, so from then on a new frame leaves it where
    // it is until it is next shown.
    if (size() == placedSize_) {
        Place(frame);
    }
}

void ColorChooser::SetRgb(TColor color) {
    // The mask keeps the three colour bytes and drops any bits above them, which would keep
    // SetCurrentColor() from finding the colour in the table.
    rgb_ = color & clWhite;
    hls_ = HlsFromRgb(rgb_);
    ShowCurrent();
}

// hls_ keeps the clamped values as asked for and is not worked back from rgb_. Many HLS triples
// round to one RGB colour, and for greys the hue would be lost, so the controls would jump while
// being dragged.
void ColorChooser::SetHls(Hls hls) {
    hls_ = {std::clamp(hls.hue, 0, kHueSteps - 1), std::clamp(hls.saturation, 0, kHlsMax),
            std::clamp(hls.luminance, 0, kHlsMax)};
    rgb_ = RgbFromHls(hls_);
    ShowCurrent();
}

// Any one box changing reads all three; the other two still show what ShowCurrent() last put
// there. The boxes' maximum of 255 fits the byte each is cast to.
void ColorChooser::ReadRgbBoxes() {
    SetRgb(RGB(static_cast<std::uint8_t>(red_->value()), static_cast<std::uint8_t>(green_->value()),
               static_cast<std::uint8_t>(blue_->value())));
}

void ColorChooser::ReadHlsBoxes() {
    SetHls({hue_->value(), saturation_->value(), luminance_->value()});
}

// Puts the current colour into every part that shows it, without those parts
// reporting the change back.
void ColorChooser::ShowCurrent() {
    // Blocked until the function returns. Otherwise, going from red to blue, setting red_ to 0
    // while blue_ still shows 0 would have ReadRgbBoxes() store black over the new colour halfway
    // through.
    const QSignalBlocker blockers[] = {QSignalBlocker(hue_),       QSignalBlocker(saturation_),
                                       QSignalBlocker(luminance_), QSignalBlocker(red_),
                                       QSignalBlocker(green_),     QSignalBlocker(blue_)};
    hue_->setValue(hls_.hue);
    saturation_->setValue(hls_.saturation);
    luminance_->setValue(hls_.luminance);
    red_->setValue(GetRValue(rgb_));
    green_->setValue(GetGValue(rgb_));
    blue_->setValue(GetBValue(rgb_));
    field_->SetHueSaturation(hls_.hue, hls_.saturation);
    luminanceBar_->SetHls(hls_);
    current_->SetColor(rgb_);
}
