#pragma once

#include "engine/money.h"
#include "money/money_labels.h"
#include "money/money_listener.h"

namespace rollwell {

class CharacterVoices;
class SettingsStore;

enum class PreviousGameAnswer { none, keep, reset };

// The money manager: one process-wide record beside the table state, whose
// `bankroll`, `sessionBankroll` and session counters it works on.
struct MoneyManager {
    Money purse; // every roll result of the human since the purse was last reset

    // Whole percents 1..100 of the bankroll, and the thresholds they give.
    int winGoalPercent = 50;
    int lossLimitPercent = 75;
    Money winGoalAmount;
    Money lossLimitAmount;

    Money chosenBankroll; // the last amount chosen or confirmed
    bool skipMoneyManager = false;
    bool bankrollConfirmed = false;
    Money gameResult; // the human's overall result as last shown
    PreviousGameAnswer previousGameAnswer = PreviousGameAnswer::none;
    bool purseWasReset = false;
    // The signed-in player's purse file could not be read: it is not
    // written over until the purse is reset.
    bool purseFileUnreadable = false;

    // The game end.
    bool resultWindowLoaded = false;
    bool roomChangePending = false;
    int roomRotationPosition = 0;

    MoneyLabels labels;
    GameResultWindow resultWindow;
    PreviousSessionPanel previousSession;

    MoneyListener* listener = nullptr;
    CharacterVoices* voices = nullptr;
    SettingsStore* settings = nullptr; // where the percents and the bankroll are written; none in tests

    // The window and the voices the money manager was given; using one it
    // was never given is a fault of the wiring and throws.
    MoneyListener& events();
    CharacterVoices& speech();
};

}  // namespace rollwell
