#pragma once

#include <QString>
#include <functional>
#include <span>

#include "engine/dice_source.h"

class QFileDialog;
class QWidget;

namespace rollwell {

// The save dialog for the rolls, made over `parent` but not opened: it asks
// for a new or existing file, offering "rolls.csv" in the player's documents
// folder (the home folder where there is none). It leaves asking whether to
// replace a file to `askBeforeReplacing`.
QFileDialog* makeRollsFileDialog(QWidget& parent);

// Opens that dialog without holding the game; `chosen` runs with the file
// the player chose, never on Cancel nor when the player would not replace
// the file. The dialog goes once answered.
void askForRollsFile(QWidget& parent, std::function<void(const QString& file)> chosen);

// Runs `replace` at once for a file that is not there yet; for one that is,
// once the player says Yes in a box over `parent` that does not hold the game.
void askBeforeReplacing(QWidget& parent, const QString& file, std::function<void()> replace);

// Saves `rolls` as the whole of `file`. A failure is told in a message box
// over `parent` that does not hold the game, and loses nothing: a file that
// was there stays as it was. False when the rolls were not saved.
bool saveRollsFile(QWidget& parent, std::span<const ThrownDice> rolls, const QString& file);

}  // namespace rollwell
