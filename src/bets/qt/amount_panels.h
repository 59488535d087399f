#pragma once

#include <array>

#include "kit/qt/widgets/panel_3d.h"

class QComboBox;
class QSlider;

namespace rollwell {

class Button3D;
class PictureHolder;
class TextLabel;

// `ssp_betAmount`: the five amount labels, the unit list, "No Bet" and the
// Roll Dice twin. The keys 1 to 5 click the amount label of their number.
class AmountPanel : public Panel3D {
    Q_OBJECT

public:
    static constexpr int labelCount = 5;

    explicit AmountPanel(QWidget* parent);

    TextLabel& amountLabel(int index) { return *labels_.at(static_cast<std::size_t>(index)); }
    QComboBox& unitList() { return *unitList_; }
    Button3D& noBet() { return *noBet_; }
    Button3D& rollDice() { return *rollDice_; }
    // `fxi_myChip`: the human's own chip, given when the seat is taken.
    PictureHolder& myChip() { return *myChip_; }

signals:
    void amountPointed(int index);
    void amountClicked(int index);

private:
    std::array<TextLabel*, labelCount> labels_{};
    QComboBox* unitList_;
    Button3D* noBet_;
    Button3D* rollDice_;
    PictureHolder* myChip_;
};

// `ssp_freeOddsAmnt_0`: the odds amount sized from a line bet.
class OddsAmountPanel : public Panel3D {
    Q_OBJECT

public:
    explicit OddsAmountPanel(QWidget* parent);

    TextLabel& gameOdds() { return *gameOdds_; }
    // `cbo_odds`: the game odds list, hidden here; the options panel shows its twin.
    QComboBox& oddsList() { return *oddsList_; }
    TextLabel& oddsAmount() { return *oddsAmount_; }
    Button3D& noBet() { return *noBet_; }
    Button3D& rollDice() { return *rollDice_; }

private:
    TextLabel* gameOdds_;
    QComboBox* oddsList_;
    TextLabel* oddsAmount_;
    Button3D* noBet_;
    Button3D* rollDice_;
};

// `ssp_setAmountDont`: the win of a lay bet chosen on a slider.
class LayAmountPanel : public Panel3D {
    Q_OBJECT

public:
    explicit LayAmountPanel(QWidget* parent);

    QSlider& winSlider() { return *winSlider_; }
    TextLabel& winAmount() { return *winAmount_; }
    Button3D& setWin() { return *setWin_; }
    Button3D& noBet() { return *noBet_; }
    Button3D& rollDice() { return *rollDice_; }

private:
    QSlider* winSlider_;
    TextLabel* winAmount_;
    Button3D* setWin_;
    Button3D* noBet_;
    Button3D* rollDice_;
};

}  // namespace rollwell
