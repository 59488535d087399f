/*
 * Pauses the table while the how-to-play help is read. pauseForHelp starts pause() as a flow,
 * which disables the paused buttons, hides every character, opens the help and lends the window's
 * yes/no panel. When the panel comes home, the buttons are enabled, the answer is cleared and the
 * seats and stickman show again. showAbout opens an About box that deletes itself on close.
 */
#include "table/qt/help_pause.h"

#include "base/character_slots.h"
#include "characters/qt/table_characters.h"
#include "help/qt/about_box.h"
#include "help/qt/help_window.h"
#include "kit/qt/widgets/button_3d.h"
#include "table/qt/main_window.h"

namespace rollwell {

namespace {
const char* const helpPauseText = "Click OK to resume the game.";
}  // namespace

HelpPause::HelpPause(MainWindow& window, TableCharacters& characters, std::vector<Button3D*> paused)
    : QObject(&window), window_(window), characters_(characters), paused_(std::move(paused)) {}

void HelpPause::pauseForHelp() { startFlow(pause()); }

Task<> HelpPause::pause() {
    window_.clearYesNoAnswer();
    for (Button3D* button : paused_) button->setEnabled(false);
    characters_.hideCharacter(everySlot);
    // One help window is made on the first pause and reused by every later pause.
    if (help_ == nullptr) help_ = new HelpWindow(&window_);
    help_->showHowToPlay();
    window_.lendYesNo(QString::fromLatin1(helpPauseText));
    // Resumes the same way whether the panel came home through its own OK or through
    // takeBackYesNo.
    co_await window_.yesNoGivenBack();
    for (Button3D* button : paused_) button->setEnabled(true);
    window_.clearYesNoAnswer();
    for (int slot = firstSeatSlot; slot <= stickmanSlot; ++slot) characters_.showCharacter(slot);
}

void HelpPause::showAbout() {
    auto* about = new AboutBox(&window_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

}  // namespace rollwell
