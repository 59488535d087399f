/*
 * Turns stored setting text into typed values by each SettingKey's form, missing text and
 * replacement, and writes values back as text. Every reader first goes through textValue, so an
 * empty value or a disallowed file name becomes the key's missing text before any switch or number
 * rule applies. The read functions only fetch the stored text and hand it to the matching value
 * function.
 */
#include "settings/setting_values.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "settings/leading_number.h"

namespace rollwell {
namespace {

bool lowerCaseEquals(std::string_view text, std::string_view lowerLiteral) {
    // Folds ASCII capitals only and needs equal lengths: "TRUE" matches "true", but " true" and
    // "truex" do not.
    return std::equal(text.begin(), text.end(), lowerLiteral.begin(), lowerLiteral.end(), [](char c, char l) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == l;
    });
}

bool needsReplacement(const SettingKey& key, double value) {
    const auto& r = key.replacement;
    // Zero is replaced even inside the range: for winGoalPercent, 0 and 400 both read as 50, while
    // 120 stays 120. A key with no replacement keeps any value.
    return r && (value == 0 || value < r->lowest || value > r->highest);
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string textValue(const SettingKey& key, std::string_view stored) {
    const bool missing = stored.empty() || (key.form == SettingForm::fileName && !isPlainFileName(stored));
    return std::string(missing ? key.missingText : stored);
}

bool switchValue(const SettingKey& key, std::string_view stored) {
    const std::string text = textValue(key, stored);
    return key.form == SettingForm::switchOff ? !lowerCaseEquals(text, "false") : lowerCaseEquals(text, "true");
}

int wholeValue(const SettingKey& key, std::string_view stored) {
    // Clamping to the int range before rounding keeps the cast in range; "2.6" rounds to 3, and
    // for backgroundSoundsIntensity a stored "3" is above 2 and reads as 1.
    const double number = std::clamp(leadingNumber(textValue(key, stored)), double{INT_MIN}, double{INT_MAX});
    const double whole = std::nearbyint(number);
    return static_cast<int>(needsReplacement(key, whole) ? key.replacement->value : whole);
}

Money moneyValue(const SettingKey& key, std::string_view stored) {
    const Money money = leadingMoney(textValue(key, stored));
    return needsReplacement(key, money.toDouble()) ? Money::fromDouble(key.replacement->value) : money;
}

std::string readText(const SettingsStore& store, const SettingKey& key) {
    return textValue(key, store.readSetting(key.section, key.name));
}

bool readSwitch(const SettingsStore& store, const SettingKey& key) {
    return switchValue(key, store.readSetting(key.section, key.name));
}

int readWhole(const SettingsStore& store, const SettingKey& key) {
    return wholeValue(key, store.readSetting(key.section, key.name));
}

Money readMoney(const SettingsStore& store, const SettingKey& key) {
    return moneyValue(key, store.readSetting(key.section, key.name));
}

void writeText(SettingsStore& store, const SettingKey& key, std::string_view value) {
    store.writeSetting(key.section, key.name, value);
}

void writeSwitch(SettingsStore& store, const SettingKey& key, bool on) {
    writeText(store, key, on ? "true" : "false");
}

void writeNumber(SettingsStore& store, const SettingKey& key, int value) {
    writeText(store, key, std::to_string(value));
}

void writeNumber(SettingsStore& store, const SettingKey& key, Money value) {
    writeText(store, key, value.plainText());
}

}  // namespace rollwell
