#pragma once

#include <QString>
#include <QWidget>

#include "base/task.h"
#include "kit/qt/asset_folders.h"
#include "table/qt/table_view/dice_pictures.h"
#include "table/qt/table_view/layout_pictures.h"
#include "table/qt/table_view/picture_shelf.h"

namespace rollwell {

class RandomSource;
class SoundEffectPlayer;
struct TableState;

// Everything that lies or moves on the table picture: chips, win and loss
// piles, the puck and the dice. It covers the whole window, draws only its
// pictures and lets every click through to what lies beneath. It shows the
// table model and decides nothing: the roll calls `refresh` after each rule
// step, and the animation between throwing the dice and their coming to rest.
class TableView : public QWidget {
    Q_OBJECT

public:
    TableView(QWidget* parent, RandomSource& random, SoundEffectPlayer& sound,
              const QString& picturesFolder = tablePicturePath(QString()));

    // Chips, piles, puck and big dice as the model has them now.
    void refresh(const TableState& state);
    // The dice of `state.dice` roll across the table from the shooter's side
    // and come to rest showing their medium faces, each frame held its time
    // of the game clock; finishes once they rest. The big dice leave the
    // table. `quick`: a few frames only.
    Task<> rollDiceAnimation(TableState& state, bool quick = false);
    // Both dice back in front of the shooter, the big dice off the table.
    void placeDiceAtShooter(TableState& state);
    // The dice of the previous roll leave the table, rolling and resting ones.
    void hideSmallDice() { dice_.hideSmallDice(); }

    // `redDice`: the colour option; pictures shown from now on take it.
    void setRedDice(bool red) { dice_.setRedDice(red); }
    bool redDice() const { return dice_.redDice(); }
    // A big die's face in either colour, whichever the option shows now.
    const QPixmap& bigDieFace(int face, bool red) {
        return shelf_.picture(diceFacePicture(DiceFaceSet::big, red, face));
    }

private:
    RandomSource& random_;
    SoundEffectPlayer& sound_;
    PictureShelf shelf_;
    LayoutPictures layout_;
    DicePictures dice_;
};

}  // namespace rollwell
