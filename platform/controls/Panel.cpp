#include "platform/controls/Panel.h"

#include "platform/controls/Accessible.h"

#include <QFrame>

namespace {

// Qt shows a plain frame to screen readers as a window frame; a panel only
// groups controls.
class PanelWidget : public QFrame {
public:
    PanelWidget() { UseAccessibleInterface<PanelWidget, AccessibleWithRole<QAccessible::Pane>>(); }
};

std::unique_ptr<QWidget> MakePanelWidget() {
    auto frame = std::make_unique<PanelWidget>();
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
