#pragma once

#include <string>
#include <string_view>

#include "engine/money.h"
#include "settings/setting_keys.h"
#include "settings/settings_store.h"

namespace rollwell {

// Reading a key by its rule in the key table. The text readers give the
// key's missing text for an empty value; the others apply the key's form
// and replacement to that text.
std::string readText(const SettingsStore& store, const SettingKey& key);
bool readSwitch(const SettingsStore& store, const SettingKey& key);
int readWhole(const SettingsStore& store, const SettingKey& key);
Money readMoney(const SettingsStore& store, const SettingKey& key);

// The same rules applied to a text already read.
std::string textValue(const SettingKey& key, std::string_view stored);
bool switchValue(const SettingKey& key, std::string_view stored);
int wholeValue(const SettingKey& key, std::string_view stored);
Money moneyValue(const SettingKey& key, std::string_view stored);

// Writing: switches as "true"/"false", numbers as trimmed decimal text.
void writeText(SettingsStore& store, const SettingKey& key, std::string_view value);
void writeSwitch(SettingsStore& store, const SettingKey& key, bool on);
void writeNumber(SettingsStore& store, const SettingKey& key, int value);
void writeNumber(SettingsStore& store, const SettingKey& key, Money value);

// A file name that stays in its folder: not empty, not "." or "..", and
// without a path separator or NUL.
bool isPlainFileName(std::string_view name);

}  // namespace rollwell
