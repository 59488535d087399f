#pragma once

#include <functional>
#include <memory>

#include "table/qt/display/mode_change_refusal.h"

class QMessageBox;
class QWidget;

namespace rollwell {

// The message box of a refused mode change: the short title, the refusal's
// icon and a single OK button.
std::unique_ptr<QMessageBox> modeChangeRefusalBox(const ModeChangeRefusal& refusal, QWidget* parent);

// Opens that box without holding the game; `closed` runs at its OK.
void showModeChangeRefusal(const ModeChangeRefusal& refusal, QWidget& parent, std::function<void()> closed);

}  // namespace rollwell
