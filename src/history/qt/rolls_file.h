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
// folder (the home folder where there is none).
QFileDialog* makeRollsFileDialog(QWidget& parent);

// Opens that dialog without holding the game; `chosen` runs with the file
// the player chose, never on Cancel. The dialog goes once answered.
void askForRollsFile(QWidget& parent, std::function<void(const QString& file)> chosen);

// Saves `rolls` as the whole of `file`. A failure is told in a message box
// over `parent` that does not hold the game, and loses nothing: a file that
// was there stays as it was. False when the rolls were not saved.
bool saveRollsFile(QWidget& parent, std::span<const ThrownDice> rolls, const QString& file);

}  // namespace rollwell
