/*
 * Builds the purse record from the money manager and the table, and decides whether it may be
 * written.
 */
#include "money/purse_record.h"

#include "engine/table_state.h"
#include "money/money_manager.h"

namespace rollwell {

// The start date is left unset here.
PurseRecord purseRecordOf(const MoneyManager& money, const TableState& table) {
    return {.purse = money.purse,
            .sessionNumber = table.sessionNumber,
            .sessionsWon = table.sessionsWon,
            .sessionsLost = table.sessionsLost};
}

bool purseMayBeSaved(const MoneyManager& money) {
    return !money.purseFileUnreadable || money.purseWasReset;
}

}  // namespace rollwell
