/*
 * Reads and writes the player's bet unit, odds multiple and table kind in the settings store. Each
 * value is turned into its stored text or number on saving and parsed back on reading, and
 * anything unrecognised falls back to a default.
 */
#include "bets/stored_bet_choices.h"

#include "bets/bet_units.h"
#include "settings/setting_keys.h"
#include "settings/setting_values.h"

namespace rollwell {

std::string storedUnitText(const SettingsStore& store) {
    const std::optional<int> unit = unitOfText(readText(store, setting::betUnits));
    // A unit text that cannot be read falls back to the default unit's entry. The default text is
    // dereferenced without a check, so it has to parse.
    return unitEntryText(unit.value_or(*unitOfText(defaultUnitText)));
}

namespace {

// 3-4-5x has no single multiple, so it is stored as 345; every other multiple stores oddsTimes(m,
// 0).
constexpr int storedNumber(OddsMultiple m) { return m == OddsMultiple::x345 ? 345 : oddsTimes(m, 0); }

constexpr std::string_view casinoWord = "Casino";

}  // namespace

OddsMultiple storedOddsMultiple(const SettingsStore& store) {
    const int stored = readWhole(store, setting::gameOdds);
    for (OddsMultiple m : everyOddsMultiple)
        if (storedNumber(m) == stored) return m;
    return OddsMultiple::x1;
}

TableKind storedTableKind(const SettingsStore& store) {
    return readText(store, setting::tableKind) == casinoWord ? TableKind::casino : TableKind::rollwell;
}

void saveUnitText(SettingsStore& store, std::string_view unitText) {
    writeText(store, setting::betUnits, unitText);
}

void saveGameOdds(SettingsStore& store, OddsMultiple oddsMultiple) {
    writeNumber(store, setting::gameOdds, storedNumber(oddsMultiple));
}

void saveTableKind(SettingsStore& store, TableKind kind) {
    // Reading treats anything but the casino word as the Rollwell table, so both kinds read back
    // as they were saved.
    writeText(store, setting::tableKind, kind == TableKind::casino ? casinoWord : "Rollwell");
}

}  // namespace rollwell
