#pragma once

#include <array>

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class Button3D;
class PictureHolder;
class TextBox;
class TextLabel;

// The bet-action legend `ssp_showFlags`: what the place, free odds, "No" and
// buy markers look like, the four status lines of the bet switches
// `txt_showFlags`, and each seat's chip with its player `lbl_legendPlayers_0..5`.
// "S" hides it; "X" also turns the legend option off.
class LegendPanel : public Panel3D {
    Q_OBJECT

public:
    explicit LegendPanel(QWidget* parent);

    TextBox& statusLines() { return *statusLines_; }
    TextLabel& player(int index) { return *players_.at(static_cast<std::size_t>(index)); }
    Button3D& offButton() { return *off_; }
    Button3D& hideButton() { return *hide_; }
    // The place marker (`pic_place_1`), the odds chip (`pic_odds`), the lay
    // marker (`pic_place_2`) and the buy marker (`pic_buy_2`).
    PictureHolder& placeMarker() { return *placeMarker_; }
    PictureHolder& oddsChip() { return *oddsChip_; }
    PictureHolder& layMarker() { return *layMarker_; }
    PictureHolder& buyMarker() { return *buyMarker_; }

private:
    void addMarkers();
    void addPlayers();

    TextBox* statusLines_;
    std::array<TextLabel*, 6> players_{};
    Button3D* off_;
    Button3D* hide_;
    PictureHolder* placeMarker_ = nullptr;
    PictureHolder* oddsChip_ = nullptr;
    PictureHolder* layMarker_ = nullptr;
    PictureHolder* buyMarker_ = nullptr;
};

}  // namespace rollwell
