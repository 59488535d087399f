#pragma once

#include <QPoint>
#include <filesystem>
#include <string>

#include "money/player_lock.h"

class QWidget;

namespace rollwell {

class CharacterVoices;
class SettingsStore;
class SoundService;
struct MoneyManager;
struct TableState;

// What the sign-in's panels need from the game around them. The rules'
// sounds reach the game through the table's listeners.
class SignInHost {
public:
    virtual ~SignInHost() = default;

    // The table window the panels, seat markers and name tags are children of.
    virtual QWidget& signInParent() = 0;
    virtual TableState& table() = 0;
    virtual MoneyManager& money() = 0;
    // Where "Bankroll" is read and "general"/"Player Name" written.
    virtual SettingsStore& settings() = 0;
    virtual CharacterVoices& voices() = 0;
    // The seat choice waits for the effect still playing.
    virtual SoundService& sound() = 0;
    // The folder of "signIn.dta" and the purse files.
    virtual std::filesystem::path dataFolder() = 0;
    // The computer player's display name at a seat 1..6.
    virtual std::string computerPlayerName(int seat) = 0;

    // Holds the player's files for this copy of the game (see PlayerLock::take).
    virtual PlayerClaim claimPlayer(const std::string& playerName) = 0;
    // A warning about a player file that the player reads while play goes on.
    virtual void reportFileProblem(const std::string& text) = 0;
    // A message box with the error icon, titled "1 Rollwell Game".
    virtual void showErrorMessage(const std::string& text) = 0;
    // The small table sign, the purse panel and both money panels show.
    virtual void showMoneyPanels() = 0;
    // The purse panel shows money().labels: the purse and the session counts.
    virtual void showPurseLabels() = 0;
    // The seat chips `pic_dollarPile` 1..6.
    virtual void hideSeatChips() = 0;
    // The seat's chip moves there, comes to the front and shows.
    virtual void showSeatChip(int seat, QPoint topLeft) = 0;
    // The human's chip on the bet-amount panel (`fxi_myChip`) takes the
    // seat chip's picture and shows.
    virtual void showHumanChip(int seat) = 0;
    // The bet-action legend's `lbl_legendPlayers` of the seat (index seat - 1).
    virtual void setLegendName(int seat, const std::string& name) = 0;
    // `fxl_crapsStatasHeader`.
    virtual void setStatisticsHeading(const std::string& text) = 0;
    // The seat is chosen and its bankroll loaded: the money-manager panel
    // shows at once; play starts at its OK.
    virtual void openMoneyManager() = 0;
};

}  // namespace rollwell
