#include "platform/controls/Image.h"

#include "platform/controls/Accessible.h"
#include "platform/controls/ClassInfo.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <cstdint>
#include <string>

namespace {

// Paints the picture at its own size from the top-left corner; where there is
// none, the parent's background shows through.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(const TImage& image) : image_(image) {
        UseAccessibleInterface<ImageWidget, AccessibleWithRole<QAccessible::Graphic>>();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const TBitmap* picture = image_.Picture();
        if (picture == nullptr) {
            return;
        }
        // Shares the bitmap's pixels: nothing is copied per paint.
        const QImage frame(reinterpret_cast<const uchar*>(picture->Bits()), picture->Width(),
                           picture->Height(), static_cast<qsizetype>(picture->Width()) * 4,
                           QImage::Format_RGB32);
        QPainter painter(this);
        painter.drawImage(event->rect(), frame, event->rect());
    }

private:
    const TImage& image_;
};

} // namespace

TImage::TImage() : TControl(std::make_unique<ImageWidget>(*this)) {
    Widget()->setAccessibleName(QStringLiteral("Picture"));
    Widget()->setAccessibleDescription(QStringLiteral("No drawing yet"));
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>(Width(), Height());
        // Qt paints after the handler that drew has returned.
        picture_->OnChange = [widget = Widget()] { widget->update(); };
        picture_->Canvas().OnRectangle = [this](int left, int top, int right, int bottom) {
            RectangleDrawn(left, top, right, bottom);
        };
        Widget()->update();
    }
    return picture_->Canvas();
}

// Someone who cannot see the picture hears how much is on it and what came last.
void TImage::RectangleDrawn(int left, int top, int right, int bottom) {
    ++rectangles_;
    const TBrush& brush = picture_->Canvas().Brush();
    const std::string text =
        std::to_string(rectangles_) + (rectangles_ == 1 ? " rectangle" : " rectangles") +
        " drawn; the last one at left " + std::to_string(left) + ", top " + std::to_string(top) +
        ", width " + std::to_string(std::int64_t{right} - left) + ", height " +
        std::to_string(std::int64_t{bottom} - top) +
        (brush.Style() == TBrushStyle::bsSolid ? ", filled with " + ColorName(brush.Color())
                                               : ", not filled");
    Widget()->setAccessibleDescription(QString::fromStdString(text));
}

const ClassInfo& TImage::Class() {
    static const ClassInfo info{kClassName, &TControl::Class(), MakeComponent<TImage>, {}};
    return info;
}
