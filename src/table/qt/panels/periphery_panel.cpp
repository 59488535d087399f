/*
 * Each periphery panel holds one rounded-rectangle ShapeButton inset from its edges. When the
 * pointer enters, highlighted_ is set and the fill turns white. When it leaves, showAtRest
 * restores the pink, clears the flag and drops the pressed look. A release drops only the pressed
 * look.
 */
#include "table/qt/panels/periphery_panel.h"

#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/shape_button.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {
const QColor restingPink(255, 192, 192);
const QColor pointedWhite(255, 255, 255);
}  // namespace

PeripheryPanel::PeripheryPanel(int index, const QString& caption, QPoint place, QWidget* parent)
    : Panel3D(gameName(tableNames::peripheryPanels, index), parent),
      button_(new ShapeButton(gameName(tableNames::peripheryButtons, index), ShapeButton::Outline::roundedRectangle,
                              this)) {
    setGeometry(QRect(place, tablePlaces::peripherySize));
    // The panel is 99 by 27, so the button is 91 by 21.
    button_->setGeometry(rect().adjusted(4, 3, -4, -3));
    button_->setCaption(caption);
    button_->setFillColour(restingPink);
    connect(button_, &ShapeButton::pointerEntered, this, [this] {
        // isHighlighted reads this flag, and only showPink clears it.
        highlighted_ = true;
        button_->setFillColour(pointedWhite);
    });
    // The fill is left as it is, so it stays white while the pointer is still on the button.
    connect(button_, &ShapeButton::released, this, [this] { button_->setPressedLook(false); });
    // Leaving the button by any way, not only over the bare table, puts it back at rest.
    connect(button_, &ShapeButton::pointerLeft, this, &PeripheryPanel::showAtRest);
}

void PeripheryPanel::showPink() {
    highlighted_ = false;
    button_->setFillColour(restingPink);
}

void PeripheryPanel::showAtRest() {
    showPink();
    button_->setPressedLook(false);
}

}  // namespace rollwell
