#pragma once

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class ShapeButton;

// `ssp_periferals_0` with "History" and `ssp_periferals_1` with "Reset": a
// pink button that turns white while the pointer is on it and rises again
// when the pointer moves back over the table.
class PeripheryPanel : public Panel3D {
    Q_OBJECT

public:
    PeripheryPanel(int index, const QString& caption, QPoint place, QWidget* parent);

    ShapeButton& button() { return *button_; }
    // Pink again; at rest it is also raised.
    void showPink();
    void showAtRest();
    bool isHighlighted() const { return highlighted_; }

private:
    ShapeButton* button_;
    bool highlighted_ = false;
};

}  // namespace rollwell
