#pragma once

#include <array>

#include "kit/qt/widgets/panel_3d.h"

class QAction;

namespace rollwell {

struct BetMenu;
class Button3D;
class TextLabel;

// The bet menu `ssp_menu`: the seven category rows `fxl_menu_1..7`, the
// right-way and wrong-way switch, Roll Dice and "Game Options". The rows
// show the bet menu's model; rows and buttons only report clicks and
// pointing, and the bet menu's rules answer them. Space presses Roll Dice
// whenever it could be pressed, Enter only when nothing else takes it.
class BetMenuPanel : public Panel3D {
    Q_OBJECT

public:
    static constexpr int rowCount = 7;

    explicit BetMenuPanel(QWidget* parent);

    TextLabel& row(int row) { return *rows_.at(static_cast<std::size_t>(row - 1)); }
    Button3D& wayButton(int index) { return *wayButtons_.at(static_cast<std::size_t>(index - 1)); }
    Button3D& rollDice() { return *rollDice_; }
    Button3D& options() { return *options_; }
    // Enter on Roll Dice, for what must take Enter before it.
    QAction& rollOnEnter() { return *rollOnEnter_; }

    // Every row's text and colours as the model has them.
    void showMenu(const BetMenu& menu);

private:
    std::array<TextLabel*, rowCount> rows_{};
    std::array<Button3D*, 2> wayButtons_{};
    Button3D* rollDice_;
    Button3D* options_;
    QAction* rollOnEnter_;
};

}  // namespace rollwell
