#include "bets/stored_bet_choices.h"

#include "bets/bet_units.h"
#include "settings/setting_keys.h"
#include "settings/setting_values.h"

namespace rollwell {

std::string storedUnitText(const SettingsStore& store) {
    const std::optional<int> unit = unitOfText(readText(store, setting::betUnits));
    return unitEntryText(unit.value_or(*unitOfText(defaultUnitText)));
}

int storedOddsMultiple(const SettingsStore& store) {
    return readWhole(store, setting::gameOdds);
}

void saveUnitText(SettingsStore& store, std::string_view unitText) {
    writeText(store, setting::betUnits, unitText);
}

void saveGameOdds(SettingsStore& store, int oddsMultiple) {
    writeNumber(store, setting::gameOdds, oddsMultiple);
}

}  // namespace rollwell
