/*
 * Keeps three pairs of dice pictures (big, rolling and resting), all made hidden under one parent,
 * and shows or hides them as a throw goes on. Faces come from the shared shelf by set, colour and
 * value, so a colour change takes effect at the next show call. Shown big dice hide both small
 * pairs, and resting dice hide the rolling pair.
 */
#include "table/qt/table_view/dice_pictures.h"

#include "table/qt/table_view/picture_shelf.h"
#include "table/qt/table_view/placed_picture.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/picture_holder.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

DicePictures::DicePictures(QWidget* parent, PictureShelf& shelf) : shelf_(shelf) {
    bigDice_ = {hiddenPicture(gameName(tableNames::bigDie1), parent),
                hiddenPicture(gameName(tableNames::bigDie2), parent)};
    rollingDice_ = {hiddenPicture(gameName(tableNames::rollingDie1), parent),
                    hiddenPicture(gameName(tableNames::rollingDie2), parent)};
    restingDice_ = {hiddenPicture(gameName(tableNames::restingDie1), parent),
                    hiddenPicture(gameName(tableNames::restingDie2), parent)};
}

// Builds the file name from set, colour and face; the shelf reads each file once and keeps it, and
// a missing file gives a null picture.
const QPixmap& DicePictures::face(DiceFaceSet set, int value) {
    return shelf_.picture(diceFacePicture(set, redDice_, value));
}

void DicePictures::showBigDice(std::array<int, 2> faces) {
    for (std::size_t die = 0; die < 2; ++die) {
        PictureHolder& holder = *bigDice_[die];
        // A face of 0 hides only that die, so one big die can show while the other stays hidden.
        if (faces[die] == 0) {
            holder.hide();
            continue;
        }
        showPictureAt(holder, face(DiceFaceSet::big, faces[die]), bigDicePlaces[die]);
        holder.raise();
        // The big dice are the thrown ones: the table never shows two pairs.
        rollingDice_[die]->hide();
        restingDice_[die]->hide();
    }
}

void DicePictures::showRollingDice(const DiceFrame& frame) {
    for (std::size_t die = 0; die < 2; ++die) {
        const DieSight& sight = frame.dice[die];
        // A die whose look is rolling shows a rolling face; any other look uses the small set.
        const DiceFaceSet set = sight.look == DieLook::rolling ? DiceFaceSet::rolling : DiceFaceSet::small;
        showPictureAt(*rollingDice_[die], face(set, sight.face), sight.place);
    }
}

void DicePictures::showRestingDice(const std::array<Point, 2>& places, std::array<int, 2> faces) {
    for (std::size_t die = 0; die < 2; ++die) {
        showPictureAt(*restingDice_[die], face(DiceFaceSet::medium, faces[die]), places[die]);
        // Raised over its siblings before the rolling copy it replaces is hidden.
        restingDice_[die]->raise();
        rollingDice_[die]->hide();
    }
}

void DicePictures::showDiceBeforeThrow(const std::array<Point, 2>& places, std::array<int, 2> faces) {
    for (std::size_t die = 0; die < 2; ++die)
        showPictureAt(*rollingDice_[die], face(DiceFaceSet::small, faces[die]), places[die]);
}

void DicePictures::hideSmallDice() {
    for (std::size_t die = 0; die < 2; ++die) {
        rollingDice_[die]->hide();
        restingDice_[die]->hide();
    }
}

}  // namespace rollwell
