#include "platform/controls/Control.h"

TControl::TControl(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
}
