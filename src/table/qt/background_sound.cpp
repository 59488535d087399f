/*
 * Starts the room's background loop only when background sounds are on, the bankroll is confirmed
 * and the chosen intensity has a loop; otherwise nothing starts.
 */
#include "table/qt/background_sound.h"

#include "kit/qt/sound/sound_service.h"
#include "money/money_manager.h"
#include "settings/game_settings.h"
#include "base/sound_effect.h"

namespace rollwell {

void startBackgroundSound(const GameSettings& settings, const MoneyManager& money, SoundService& sound) {
    const std::optional<BackgroundLoop> loop = backgroundLoopOf(settings.backgroundIntensity);
    if (settings.backgroundSoundsOn && money.bankrollConfirmed && loop) sound.startBackgroundSound(*loop);
}

}  // namespace rollwell
