#include "platform/controls/Image.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Paints the picture at its own size from the top-left corner; where there is
// none, the parent's background shows through.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(const TImage& image) : image_(image) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        const TBitmap* picture = image_.Picture();
        if (picture == nullptr) {
            return;
        }
        // Shares the bitmap's pixels: nothing is copied per paint.
        const QImage frame(reinterpret_cast<const uchar*>(picture->Bits()), picture->Width(),
                           picture->Height(), picture->Width() * 4, QImage::Format_RGB32);
        QPainter painter(this);
        painter.drawImage(event->rect(), frame, event->rect());
    }

private:
    const TImage& image_;
};

} // namespace

TImage::TImage() : TControl(std::make_unique<ImageWidget>(*this)) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>(Width(), Height());
        // Qt paints after the handler that drew has returned.
        picture_->OnChange = [widget = Widget()] { widget->update(); };
        Widget()->update();
    }
    return picture_->Canvas();
}
