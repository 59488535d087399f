// Feeds arbitrary text to the settings readers, as a hand-edited or damaged
// settings file would: every key's value rule, the leading-number parse and
// the "Characters Used" roster. What they read must stay within each key's
// rule and read back the same once written as the game writes it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "characters/roster.h"
#include "settings/leading_number.h"
#include "settings/setting_keys.h"
#include "settings/setting_values.h"

namespace {

using namespace rollwell;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// Every key of the key table.
const SettingKey* const keys[] = {
    &setting::usedOnce,          &setting::firstUse,         &setting::gameVolume,
    &setting::bankroll,          &setting::winGoalPercent,   &setting::lossLimitPercent,
    &setting::skipMoneyManager,  &setting::backgroundSounds, &setting::backgroundSoundsIntensity,
    &setting::soundEffects,      &setting::charactersUsed,   &setting::playerThoughts,
    &setting::characterComments, &setting::noBetWarning,     &setting::noDealerResults,
    &setting::showBetActions,    &setting::gameOdds,         &setting::betUnits,
    &setting::crapsRoom,         &setting::playerName,       &setting::keepScreenResolution,
    &setting::quickRolls,
};

bool withinReplacement(const SettingKey& key, double value) {
    const auto& r = key.replacement;
    return !r || (value != 0 && value >= r->lowest && value <= r->highest);
}

void checkLeadingNumber(const std::string& text) {
    const double value = leadingNumber(text);
    check(std::isfinite(value) && std::fabs(value) <= leadingNumberLimit);
    // Leading blanks are skipped, and what follows the number never counts.
    check(leadingNumber(" " + text) == value);
    check(leadingNumber(text + "x") == value);
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') check(leadingNumber("-" + text) == -value);
}

void checkKey(const SettingKey& key, const std::string& stored) {
    const std::string text = textValue(key, stored);
    if (!key.missingText.empty()) check(!text.empty());
    if (key.form == SettingForm::fileName) check(isPlainFileName(text));
    if (key.form != SettingForm::number) return;

    // Whole numbers are written with writeNumber, as decimal text.
    const int whole = wholeValue(key, stored);
    check(withinReplacement(key, whole));
    check(wholeValue(key, std::to_string(whole)) == whole);

    // Money is written as its plain text; through a double it is exact up to a billion.
    const Money money = moneyValue(key, stored);
    check(withinReplacement(key, money.toDouble()));
    if (std::fabs(money.toDouble()) <= 1e9) check(moneyValue(key, money.plainText()) == money);
}

std::string written(const std::vector<RosterEntry>& roster) {
    std::string text;
    for (const RosterEntry& entry : roster) text += entry.fileName + " | ";
    return text;
}

void checkRoster(const std::string& text) {
    const std::vector<RosterEntry> roster = readRoster(text);
    // A damaged roster reads as the default; anything else is exactly what was stored.
    const std::string back = written(roster);
    check(back == text || back == setting::defaultCharacterList);
    check(roster.size() == 10 || roster.size() == 11);
    bool named[characterSlotCount + 1] = {};
    for (const RosterEntry& entry : roster) {
        check(entry.slot >= 1 && entry.slot <= characterSlotCount && !named[entry.slot]);
        named[entry.slot] = true;
        check(isPlainFileName(entry.fileName) && !entry.displayName.empty());
        check(entry.fileName.starts_with(entry.id) && entry.fileName.size() == entry.id.size() + 4);
    }
    for (int slot = 1; slot <= walkingDealerSlot; ++slot) check(named[slot]);
    check(written(readRoster(back)) == back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkLeadingNumber(text);
    for (const SettingKey* key : keys) checkKey(*key, text);
    checkRoster(text);
    return 0;
}
