#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace rollwell {

// Message boxes that do not hold the game: the box opens over its parent
// (window-modal), `closed` runs once the player has closed it, and it
// deletes itself.
void openMessageBox(QMessageBox* box, std::function<void()> closed);
// One with a single OK.
QMessageBox* openMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget& parent,
                            std::function<void()> closed);

}  // namespace rollwell
