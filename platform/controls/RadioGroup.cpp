#include "platform/controls/RadioGroup.h"

#include "platform/controls/Accessible.h"
#include "platform/controls/RadioColumn.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace {

// The caption as it is read out: without the "&" that marks its accelerator
// ("&&" stands for one "&") and without the spaces that keep it off the frame.
QString SpokenCaption(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            text.remove(i, 1);
        }
    }
    return text.trimmed();
}

// An etched frame with the caption set into its top edge. Drawn here rather
// than by the style: Fusion reads its group box frame from an image, and
// finding a reader for it loads every image plugin at start-up.
class GroupBoxWidget : public QGroupBox {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const int width = this->width() - 2;
        const int height = this->height() - top - 2;
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(1, top + 1, width, height);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(0, top, width, height);

        const QRect caption(kCaptionLeft, 0, metrics.size(Qt::TextShowMnemonic, title()).width(),
                            metrics.height());
        painter.fillRect(caption, palette().color(backgroundRole()));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(caption, Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter, title());
    }

private:
    static constexpr int kCaptionLeft = 8;
};

// The items' parent, heard as the list of the group's choices: a screen
// reader looks for a radio button's group name up to the nearest list, and
// otherwise says the name of the first named panel above it at each arrow.
// Not labelled by the group, whose name is heard once already as it is
// entered: the toolkit makes a group box's title the label and the name of
// each child.
class AccessibleItemArea : public QAccessibleWidget {
public:
    explicit AccessibleItemArea(QWidget* area) : QAccessibleWidget(area, QAccessible::List) {}

    // The toolkit would name it by the box's title.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        related.removeIf([this](const auto& relation) {
            return relation.first->object() == widget()->parentWidget();
        });
        return related;
    }
};

class ItemArea : public QWidget {
public:
    explicit ItemArea(QWidget* box) : QWidget(box) {
        UseAccessibleInterface<ItemArea, AccessibleItemArea>();
        setFocusPolicy(Qt::NoFocus);
    }
};

bool IsArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Takes the focus only from a click that hits it, on its circle or text, as a
// click there chooses it; a click beside it leaves the focus where it was.
class RadioItem : public QRadioButton {
public:
    RadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
        }
        QRadioButton::mousePressEvent(event);
    }

    // Qt's arrows choose the next item only from a chosen one; from the item
    // Tab reached before any choice they choose too, as they do afterwards.
    void keyPressEvent(QKeyEvent* event) override {
        const bool unchosen = !isChecked();
        QRadioButton::keyPressEvent(event);
        auto* next = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (unchosen && IsArrow(event->key()) && next != this && next != nullptr &&
            group() != nullptr && group()->buttons().contains(next)) {
            next->click();
        }
    }
};

} // namespace

TRadioGroup::TRadioGroup()
    : TWinControl(std::make_unique<GroupBoxWidget>()), group_(std::make_unique<QButtonGroup>()) {
    Box().setBackgroundRole(QPalette::Button);
    Box().setAutoFillBackground(true);
    // A Qt child of the box, which owns it.
    itemArea_ = new ItemArea(&Box());
    QObject::connect(group_.get(), &QButtonGroup::idToggled, [this](int id, bool checked) {
        if (checked) {
            Chosen(id);
        }
    });
}

TRadioGroup::~TRadioGroup() = default;

std::string TRadioGroup::Caption() const {
    return Box().title().toStdString();
}

void TRadioGroup::SetCaption(const std::string& caption) {
    Box().setTitle(QString::fromStdString(caption));
    Box().setAccessibleName(SpokenCaption(caption));
    ArrangeButtons();
}

void TRadioGroup::SetItems(std::vector<std::string> items) {
    for (QAbstractButton* button : group_->buttons()) {
        group_->removeButton(button);
        std::unique_ptr<QAbstractButton> gone(button);
    }
    items_ = std::move(items);
    itemIndex_ = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The item area, a Qt parent, owns the buttons.
        auto* button = new RadioItem(QString::fromStdString(items_[i]), itemArea_);
        group_->addButton(button, static_cast<int>(i));
    }
    UpdateFocusStops();
    // Placed before they show: a child shown at no size of its own first
    // measures its contents for one.
    ArrangeButtons();
    for (QAbstractButton* button : group_->buttons()) {
        button->show();
    }
}

// The group holds nothing but the radio buttons it was given.
QRadioButton* TRadioGroup::Button(int index) {
    return static_cast<QRadioButton*>(group_->button(index));
}

const QRadioButton* TRadioGroup::Button(int index) const {
    return static_cast<const QRadioButton*>(group_->button(index));
}

std::vector<QWidget*> TRadioGroup::FocusWidgets() {
    std::vector<QWidget*> items;
    items.reserve(items_.size());
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        items.push_back(Button(i));
    }
    return items;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index == itemIndex_ || index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    settingIndex_ = true;
    Button(index)->setChecked(true);
    settingIndex_ = false;
}

void TRadioGroup::Chosen(int index) {
    itemIndex_ = index;
    if (!settingIndex_) {
        // Chosen by the user: by a click, a key or a screen reader's action,
        // and each leaves the focus on the item, as a click does.
        Button(index)->setFocus(Qt::OtherFocusReason);
    }
    UpdateFocusStops();
    if (!settingIndex_) {
        RaiseEvent(onClick_, this);
    }
}

// One item is a Tab stop: the chosen one, or before any choice the first,
// which Tab reaches without choosing it. Space or an arrow key chooses from
// there, as a click does; the arrows move from item to item.
void TRadioGroup::UpdateFocusStops() {
    const int stop = itemIndex_ >= 0 ? itemIndex_ : 0;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        Button(i)->setFocusPolicy(i == stop ? Qt::TabFocus : Qt::NoFocus);
    }
}

void TRadioGroup::Resized() {
    TWinControl::Resized();
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    const int count = static_cast<int>(items_.size());
    itemArea_->setGeometry(Box().rect());
    const QRect inside = Box().contentsRect();
    for (int i = 0; i < count; ++i) {
        Button(i)->setGeometry(RadioItemPlace(inside, count, i));
    }
}
