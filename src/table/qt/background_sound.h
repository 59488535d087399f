#pragma once

namespace rollwell {

class SoundService;
struct GameSettings;
struct MoneyManager;

// The room's background loop plays once a bankroll is confirmed, when
// background sounds are on, at the chosen intensity.
void startBackgroundSound(const GameSettings& settings, const MoneyManager& money, SoundService& sound);

}  // namespace rollwell
