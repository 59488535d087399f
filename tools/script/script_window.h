#pragma once

#include <string>

#include "base/character_voices.h"
#include "money/money_listener.h"

namespace rollwell {

// The game around the table when a script plays it: there is no window and
// nobody speaks. What the window would show, the script's own commands print
// (the `money` and `purse` lines); what it would wait for, a command answers
// (`bankroll A` confirms a bankroll, the game result's OK is given at once).
class ScriptWindow final : public MoneyListener, public CharacterVoices {
public:
    void sayText(const std::string&, int) override {}
    Task<> sayAndWait(const std::string&, int, int) override { co_return; }
    void stopCharacter(int) override {}

    void showMessage(const std::string&) override {}
    void bankrollAccepted() override {}
    Task<> askForBankroll() override { co_return; }
    void tableCleared() override {}
    void newGameReady() override {}
    void gameResultOpened() override {}
    void gameResultClosed() override {}
    void roomChanged(const std::string&) override {}
    Task<> askPreviousSessionAnswer() override { co_return; }
};

}  // namespace rollwell
