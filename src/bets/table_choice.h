#pragma once

#include <optional>
#include <string>

#include "engine/table_rules.h"

namespace rollwell {

class CharacterVoices;
class SettingsStore;
struct BetPanelState;
struct TableState;

// Whether the human has no bet on the table: the only time the table's
// rules may change under the player.
bool humanTableClear(const TableState& state);

// Plays the table of `kind` from the next roll: its rules, the working
// switch off, and the game odds the table's usual ones (3-4-5x at a casino,
// no more than the largest on the Rollwell table).
void changeTable(TableState& state, BetPanelState& panel, TableKind kind);

// The table the player chose while the table could not change.
struct TableChoice {
    std::optional<TableKind> waiting;
};

enum class TableChoiceOutcome {
    unchanged,         // the table in play, and nothing was waiting
    changedNow,        // played from the next roll
    waitsForNextGame,  // bets are down or the dice are rolling
    waitDropped,       // the table in play chosen again while another waited
};

// Everything a choice of table reads and changes.
struct TableChoiceParts {
    TableState& table;
    BetPanelState& panel;
    TableChoice& choice;
    SettingsStore& store;
    CharacterVoices& voices;
};

// The player picks a table: it is stored at once and played at once when no
// roll is under way and the human has no bet down (its game odds stored
// too), else from the next game. The dealer says which.
TableChoiceOutcome chooseTable(const TableChoiceParts& parts, TableKind kind);
// A new game: the table that waited is played from now on, and the dealer
// says so. False when none waited.
bool playWaitingTable(const TableChoiceParts& parts);
// The start-up: the stored table with the stored game odds, as far as it offers them.
void playStoredTable(TableState& state, BetPanelState& panel, const SettingsStore& store);

// What the dealer says of a choice; empty for a choice that changed nothing.
std::string tableChoiceWords(TableKind kind, TableChoiceOutcome outcome);

}  // namespace rollwell
