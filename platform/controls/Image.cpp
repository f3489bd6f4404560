#include "platform/controls/Image.h"

#include "platform/controls/Accessible.h"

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
    Widget()->setAccessibleName(QStringLiteral("Imagem"));
    Widget()->setAccessibleDescription(QStringLiteral("Nenhum desenho na imagem"));
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>(Width(), Height());
        picture_->Canvas().OnRectangle = [this](int left, int top, int right, int bottom) {
            Repaint({left, top, right, bottom});
            RectangleDrawn(left, top, right, bottom);
        };
        Widget()->update();
    }
    return picture_->Canvas();
}

// Qt paints after the handler that drew has returned, and only the pixels
// the drawing covered on the picture.
void TImage::Repaint(const PixelRect& drawn) {
    const PixelRect changed = drawn.Intersected({0, 0, picture_->Width(), picture_->Height()});
    if (!changed.Empty()) {
        Widget()->update(static_cast<int>(changed.left), static_cast<int>(changed.top),
                         static_cast<int>(changed.right - changed.left),
                         static_cast<int>(changed.bottom - changed.top));
    }
}

// Someone who cannot see the picture hears what came last and how much is on it.
void TImage::RectangleDrawn(int left, int top, int right, int bottom) {
    ++drawings_;
    const TBrush& brush = picture_->Canvas().Brush();
    const std::string text =
        "Ret\xC3\xA2ngulo desenhado em esquerda " + std::to_string(left) + ", topo " +
        std::to_string(top) + ", largura " + std::to_string(std::int64_t{right} - left) +
        ", altura " + std::to_string(std::int64_t{bottom} - top) +
        (brush.Style() == TBrushStyle::bsSolid ? ", cor " + SpokenColor(brush.Color())
                                               : ", sem preenchimento") +
        "; " + std::to_string(drawings_) + (drawings_ == 1 ? " desenho" : " desenhos") +
        " na imagem";
    Widget()->setAccessibleDescription(QString::fromStdString(text));
    // The picture is no Tab stop; a reader on it in review hears its name.
    Widget()->setAccessibleName(QStringLiteral("Imagem: ") + QString::fromStdString(text));
    if (speaker_) {
        speaker_(*Widget(), text);
    }
}
