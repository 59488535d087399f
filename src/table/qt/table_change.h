#pragma once

#include "bets/table_choice.h"

namespace rollwell {

class BetPanels;
class CharacterVoices;
class SettingsStore;
struct TableState;

// Which table the game plays, as the player chose it in the options: the
// stored one from the start, a new one at once or from the next game. The
// bet panels and the table are shown again whenever the table changes.
class TableChange {
public:
    TableChange(TableState& table, BetPanels& panels, SettingsStore& store, CharacterVoices& voices)
        : table_(table), panels_(panels), store_(store), voices_(voices) {}

    // Before the first bet: the stored table and its game odds.
    void playStoredTable();
    void choose(TableKind kind);
    // A new game: the table that waited for it.
    void nextGameStarted();
    // The one in play, or the one waiting for the next game.
    TableKind chosen() const;

private:
    TableChoiceParts parts();

    TableState& table_;
    BetPanels& panels_;
    SettingsStore& store_;
    CharacterVoices& voices_;
    TableChoice choice_;
};

}  // namespace rollwell
