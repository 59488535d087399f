#include "table/qt/history_command.h"

#include "base/character_slots.h"
#include "characters/qt/table_characters.h"
#include "engine/table_state.h"
#include "history/history_page.h"
#include "history/qt/history_window.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "kit/qt/widgets/shape_button.h"
#include "signin/sign_in_state.h"
#include "table/qt/main_window.h"
#include "table/qt/panels/periphery_panel.h"
#include "table/qt/table_view/table_view.h"

namespace rollwell {

namespace {
constexpr int historyButton = 0;
}

HistoryCommand::HistoryCommand(const HistoryCommandParts& parts)
    : parts_(parts), window_(new HistoryWindow(parts.history, parts.table, *this)) {
    connect(&parts_.window.periphery(historyButton).button(), &ShapeButton::clicked, this, &HistoryCommand::press);
    connect(window_, &HistoryWindow::closed, this, [this] { parts_.characters.showCharacter(dealerSlot); });
}

// Refused with a twang while a roll is under way: its call and a game's
// result window come before the history.
void HistoryCommand::press() {
    if (parts_.table.rollInProgress) {
        parts_.sound.playSoundEffect(SoundEffect::twang);
        return;
    }
    parts_.sound.playSoundEffect(SoundEffect::min);
    parts_.window.periphery(historyButton).button().setPressedLook(true);
    if (window_->isVisible() || !openHistory(parts_.history, parts_.table)) return;
    parts_.characters.hideCharacter(dealerSlot);
    window_->open();
}

QWidget& HistoryCommand::historyOwner() { return parts_.window; }

QPixmap HistoryCommand::dieFace(int face, bool red) { return parts_.view.bigDieFace(face, red); }

// The player's own name at the human's seat, the computer player's elsewhere.
std::string HistoryCommand::seatName(int seat) {
    if (seat == parts_.table.humanSeat) return parts_.signIn.playerName;
    return parts_.characters.displayName(seatSlot(seat));
}

}  // namespace rollwell
