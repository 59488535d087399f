#pragma once

#include <array>

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class TextLabel;

// `ssp_generic_1`, the money display: the human's signed game result
// `fxl_generic_1`, and "Win Goal" and "Loss Limit" (`fxl_moneyMan_0/1`) whose
// colour tells how the game stands, each with its amount (`fxl_mmFigure_0/1`).
class MoneyDisplayPanel : public Panel3D {
    Q_OBJECT

public:
    explicit MoneyDisplayPanel(QWidget* parent);

    TextLabel& gameResult() { return *gameResult_; }
    TextLabel& goal(int index) { return *goals_.at(static_cast<std::size_t>(index)); }
    TextLabel& figure(int index) { return *figures_.at(static_cast<std::size_t>(index)); }

signals:
    void pointerEntered();

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    TextLabel* gameResult_;
    std::array<TextLabel*, 2> goals_{};
    std::array<TextLabel*, 2> figures_{};
};

}  // namespace rollwell
