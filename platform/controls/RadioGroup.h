#pragma once

#include "platform/controls/Events.h"
#include "platform/controls/WinControl.h"

#include <QGroupBox>

#include <string>
#include <vector>

#include <string_view>

class QButtonGroup;
class QRadioButton;

// A captioned frame of radio items in one column, of which at most one is chosen.
class TRadioGroup : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TRadioGroup";

    TRadioGroup();
    ~TRadioGroup() override;

    std::string_view ClassName() const override { return kClassName; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);

    // -1 while nothing is chosen, else the chosen item's place in Items().
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // Raised when the user chooses an item other than the chosen one; the
    // index already names the new item.
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    QRadioButton* Button(int index);
    const QRadioButton* Button(int index) const;
    std::vector<QWidget*> FocusWidgets() override;

protected:
    void Resized() override;

private:
    QGroupBox& Box() { return WidgetAs<QGroupBox>(); }
    const QGroupBox& Box() const { return WidgetAs<QGroupBox>(); }
    void Chosen(int index);
    void ArrangeButtons();
    void UpdateFocusStops();

    std::vector<std::string> items_;
    std::unique_ptr<QButtonGroup> group_;
    // The items' parent, over the whole box: Qt makes a group box's title the
    // label of each child, and a screen reader then says the group's name
    // again at each arrow, where once, as the group is entered, is enough.
    QWidget* itemArea_ = nullptr;
    int itemIndex_ = -1;
    bool settingIndex_ = false;
    TNotifyEvent onClick_;
};
