/*
 * Turns the wanted outer rectangle into the client area inside a given frame and remembers each
 * size handed out; a reported size not among them ends the fitting for good.
 */
#include "platform/desktop/OuterSizeFit.h"

#include "platform/desktop/WorkArea.h"
#include "platform/rtl/MulDiv.h"

#include <algorithm>

void OuterSizeFit::SetScale(int numerator, int denominator) {
    numerator_ = numerator;
    denominator_ = denominator;
}

std::optional<QRect> OuterSizeFit::ClientFor(const QMargins& frame) {
    if (userSized_) {
        return std::nullopt;
    }
    // Only the size scales, not the place: 400 wide at 3 / 2 becomes 600.
    const QSize scaled(MulDiv(outer_.width(), numerator_, denominator_),
                       MulDiv(outer_.height(), numerator_, denominator_));
    const QRect outer = OnWorkArea(QRect(outer_.topLeft(), scaled), workArea_);
    // A frame as large as the window itself still leaves a client area.
    const QRect client(outer.topLeft() + QPoint(frame.left(), frame.top()),
                       (outer - frame).size().expandedTo({1, 1}));
    asked_.push_back(client.size());
    return client;
}

void OuterSizeFit::Resized(QSize client) {
    // Until ClientFor has answered once the list is empty, and any size counts as the user's.
    if (std::find(asked_.begin(), asked_.end(), client) == asked_.end()) {
        userSized_ = true;
    }
}
