#include "platform/controls/Panel.h"

#include <QFrame>

namespace {

std::unique_ptr<QWidget> MakePanelWidget() {
    auto frame = std::make_unique<QFrame>();
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(TPanel::kBevelWidth);
    frame->setBackgroundRole(QPalette::Button);
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

TPanel::TPanel() : TWinControl(MakePanelWidget()) {}

QRect TPanel::AlignRect() const {
    return ClientWidget()->rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
}
