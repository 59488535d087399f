#pragma once

#include <filesystem>

namespace rollwell {

class CharacterVoices;
class SettingsStore;
class SignInListener;
struct MoneyManager;
struct TableState;

// What the sign-in works on besides its own state: the table's seats and
// session counts, the purse, the settings, the dealer's voice, the window
// and the folder the player files are in.
struct SignInRecords {
    TableState& table;
    MoneyManager& money;
    SettingsStore& settings;
    CharacterVoices& voices;
    SignInListener& window;
    std::filesystem::path dataFolder;
};

}  // namespace rollwell
