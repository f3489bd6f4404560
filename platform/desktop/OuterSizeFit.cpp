#include "platform/desktop/OuterSizeFit.h"

#include <algorithm>
#include <cmath>

void OuterSizeFit::SetScale(int numerator, int denominator) {
    numerator_ = numerator;
    denominator_ = denominator;
}

std::optional<QSize> OuterSizeFit::ClientSizeFor(QSize frame) {
    if (userSized_) {
        return std::nullopt;
    }
    const auto scaled = [this](int pixels) {
        return static_cast<int>(
            std::lround(static_cast<double>(pixels) * numerator_ / denominator_));
    };
    const QSize inside = outer_ - frame;
    // A frame as large as the window itself still leaves a client area.
    const QSize client = QSize(scaled(inside.width()), scaled(inside.height())).expandedTo({1, 1});
    asked_.push_back(client);
    return client;
}

void OuterSizeFit::Resized(QSize client) {
    if (std::find(asked_.begin(), asked_.end(), client) == asked_.end()) {
        userSized_ = true;
    }
}
