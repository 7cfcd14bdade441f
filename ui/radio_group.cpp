/*
 * RadioGroup keeps its radio buttons in an exclusive QButtonGroup whose ids equal their positions
 * in items_. The buttons sit in a holder widget that covers the box rather than in the box itself.
 * A toggle to checked moves the tab focus to the checked item and emits Click with its id.
 * SetItems and each resize re-run ArrangeItems.
 */
#include "ui/radio_group.h"

#include <QStyle>
#include <QStyleOptionGroupBox>

namespace kaleidra {

void GiveTabFocusToChecked(const QList<QRadioButton*>& items) {
    for (QRadioButton* item : items) {
        const Qt::FocusPolicy policy = item->focusPolicy();
        // Only the TabFocus bit changes; the other focus bits are kept.
        item->setFocusPolicy(item->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

QWidget* RadioHolder(QGroupBox* box) {
    auto* holder = new QWidget(box);
    holder->setGeometry(box->rect());
    // Placed beneath the box's other children.
    holder->lower();
    return holder;
}

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), holder_(RadioHolder(this)) {
    buttons_.setExclusive(true);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // A switch toggles the old item off and the new one on; only the "on" toggle acts.
        if (!checked) return;
        GiveTabFocusToChecked(items_);
        emit Click(index);
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    for (int i = 0; i < items.size(); ++i) {
        // Existing items are relabelled in place, so their ids stay equal to their positions.
        if (i < items_.size()) {
            items_[i]->setText(items[i]);
            continue;
        }
        auto* item = new QRadioButton(items[i], holder_);
        buttons_.addButton(item, i);
        items_.append(item);
        // A child added to a widget that is already visible is not shown automatically.
        item->show();
    }
    ArrangeItems();
}

void RadioGroup::SetItemIndex(int index) {
    if (index == ItemIndex()) return;
    if (index < 0 || index >= items_.size()) {
        // Deselecting needs the group to let go of its exclusivity for a moment.
        buttons_.setExclusive(false);
        if (QAbstractButton* checked = buttons_.checkedButton()) checked->setChecked(false);
        // The uncheck emitted only an "off" toggle, which the handler ignores, so no Click
        // follows.
        buttons_.setExclusive(true);
        return;
    }
    items_[index]->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    holder_->setGeometry(rect());
    ArrangeItems();
}

// The items share the box's inside evenly, leftover pixels split above and
// below, as a classic radio group lays them out.
void RadioGroup::ArrangeItems() {
    if (items_.isEmpty()) return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int count = static_cast<int>(items_.size());
    const int room = inside.bottom() - inside.top() - 1;
    const int item_height = room / count;
    // Example: inside top 20, bottom 99 and 4 items give room 78 and height 19, with 2 pixels left
    // over, so top is 22 and the items start at 22, 41, 60 and 79.
    const int top = inside.top() + 1 + (room % count) / 2;
    for (int i = 0; i < count; ++i) {
        items_[i]->setGeometry(8, top + i * item_height, width() - 10, item_height);
    }
}

}  // namespace kaleidra
