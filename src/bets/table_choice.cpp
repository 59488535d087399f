/*
 * Decides when a chosen table kind takes effect. It takes effect at once when no roll is under way
 * and every human bet and travelled amount is zero. Otherwise the choice is kept in one waiting
 * slot until a new game calls playWaitingTable. Every choice is saved to the settings store before
 * anything else. Each actual change goes through changeTable, and the resulting odds multiple is
 * saved afterwards. The dealer is stopped and made to speak for every outcome except unchanged.
 */
#include "bets/table_choice.h"

#include <algorithm>

#include "base/character_voices.h"
#include "bets/bet_panel_state.h"
#include "bets/stored_bet_choices.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// As the dealer says it inside a sentence.
std::string spokenName(TableKind kind) { return kind == TableKind::casino ? "casino table" : "Rollwell table"; }

// Stops the dealer's current speech before the sentence for this choice.
void dealerTells(CharacterVoices& voices, TableKind kind, TableChoiceOutcome outcome) {
    voices.stopCharacter(dealerSlot);
    dealerSays(voices, tableChoiceWords(kind, outcome));
}

}  // namespace

// Both the bet slots and the travelled amounts must all be zero. A range with no entries counts as
// clear, since all_of over nothing is true.
bool humanTableClear(const TableState& state) {
    const SeatRecord& human = state.human();
    return std::ranges::all_of(human.bets, [](Money m) { return m.isZero(); }) &&
           std::ranges::all_of(human.travelled, [](Money m) { return m.isZero(); });
}

void changeTable(TableState& state, BetPanelState& panel, TableKind kind) {
    // Choosing the table already in play leaves everything, including the panel's odds multiple,
    // as it is.
    if (state.rules.kind == kind) return;
    state.rules = tableRulesOf(kind);
    state.betsWorkOnComeOut = false;
    describePlaceBetsForNextRoll(state);
    // A casino table always resets to 3-4-5x. On the other table, a multiple above the rules'
    // largestOdds is lowered to it, and one at or below it is kept.
    panel.oddsMultiple = kind == TableKind::casino ? OddsMultiple::x345
                                                   : std::min(panel.oddsMultiple, state.rules.largestOdds);
}

TableChoiceOutcome chooseTable(const TableChoiceParts& parts, TableKind kind) {
    // The kind is stored before any check. While a change waits, the stored kind can therefore
    // differ from the table in play, and playStoredTable uses the stored one at start-up.
    saveTableKind(parts.store, kind);
    TableChoiceOutcome outcome = TableChoiceOutcome::unchanged;
    // Re-picking the table in play cancels a waiting choice. The outcome is waitDropped only if
    // something was waiting; otherwise it stays unchanged and nothing is said.
    if (kind == parts.table.rules.kind) {
        if (parts.choice.waiting) outcome = TableChoiceOutcome::waitDropped;
        parts.choice.waiting.reset();
    } else if (!parts.table.rollInProgress && humanTableClear(parts.table)) {
        // Cleared so that a later new game does not switch tables again.
        parts.choice.waiting.reset();
        changeTable(parts.table, parts.panel, kind);
        saveGameOdds(parts.store, parts.panel.oddsMultiple);
        outcome = TableChoiceOutcome::changedNow;
    } else {
        // Overwrites any earlier waiting kind, so the last choice made while waiting wins.
        parts.choice.waiting = kind;
        outcome = TableChoiceOutcome::waitsForNextGame;
    }
    // tableChoiceWords would give an empty sentence for unchanged, so the dealer is not called at
    // all then.
    if (outcome != TableChoiceOutcome::unchanged) dealerTells(parts.voices, kind, outcome);
    return outcome;
}

bool playWaitingTable(const TableChoiceParts& parts) {
    if (!parts.choice.waiting) return false;
    const TableKind kind = *parts.choice.waiting;
    parts.choice.waiting.reset();
    // The wait is cleared even when its kind already matches the table in play; then nothing is
    // said and false is returned.
    if (kind == parts.table.rules.kind) return false;
    changeTable(parts.table, parts.panel, kind);
    saveGameOdds(parts.store, parts.panel.oddsMultiple);
    // Unlike chooseTable, this does not stop the dealer first.
    dealerSays(parts.voices, tableChoiceWords(kind, TableChoiceOutcome::changedNow));
    return true;
}

void playStoredTable(TableState& state, BetPanelState& panel, const SettingsStore& store) {
    state.rules = tableRulesOf(storedTableKind(store));
    state.betsWorkOnComeOut = false;
    describePlaceBetsForNextRoll(state);
    // Unlike changeTable, a casino table is not forced to 3-4-5x here: the stored multiple is only
    // capped at the table's largest odds.
    panel.oddsMultiple = std::min(storedOddsMultiple(store), state.rules.largestOdds);
}

std::string tableChoiceWords(TableKind kind, TableChoiceOutcome outcome) {
    switch (outcome) {
        case TableChoiceOutcome::unchanged: return {};
        case TableChoiceOutcome::changedNow: return "We are playing the " + spokenName(kind) + " now.";
        case TableChoiceOutcome::waitsForNextGame: return "The " + spokenName(kind) + " starts with the next game.";
        case TableChoiceOutcome::waitDropped: return "We stay at the " + spokenName(kind) + ".";
    }
    // Reached only for an outcome value outside the four enumerators.
    return {};
}

}  // namespace rollwell
