#pragma once

#include <array>

#include "engine/table_layout.h"
#include "table/dice_throw.h"
#include "table/qt/table_view/picture_names.h"

class QPixmap;
class QWidget;

namespace rollwell {

class PictureHolder;
class PictureShelf;

// The dice on the table: the big dice by the stickman (`fxi_bigdice1_0`,
// `fxi_bigDice2_0`), the two dice that roll (`img_smallDice1_0`,
// `img_smallDice2_0`) and their resting copies (`fxi_smallDice1`,
// `fxi_smallDice2`), all in the chosen colour.
class DicePictures {
public:
    DicePictures(QWidget* parent, PictureShelf& shelf);

    void setRedDice(bool red) { redDice_ = red; }
    bool redDice() const { return redDice_; }

    // Faces of 0 hide the big dice; shown ones come to the front and take
    // the small dice's place.
    void showBigDice(std::array<int, 2> faces);
    void showRollingDice(const DiceFrame& frame);
    // The dice come to rest: their medium faces replace the rolling dice.
    void showRestingDice(const std::array<Point, 2>& places, std::array<int, 2> faces);
    void showDiceBeforeThrow(const std::array<Point, 2>& places, std::array<int, 2> faces);
    void hideSmallDice();

private:
    const QPixmap& face(DiceFaceSet set, int value);

    PictureShelf& shelf_;
    bool redDice_ = false;
    std::array<PictureHolder*, 2> bigDice_{};
    std::array<PictureHolder*, 2> rollingDice_{};
    std::array<PictureHolder*, 2> restingDice_{};
};

}  // namespace rollwell
