#pragma once

#include <QObject>

#include "base/task.h"
#include "kit/qt/flow_waits.h"
#include "kit/qt/sound/sound_service.h"

namespace rollwell {

// Finishes when the playing effect has ended, or a few seconds on, when it
// is cut off; at once when none plays. `context`: the waiting flow's owner.
inline Task<> soundEffectEnd(SoundService& sound, QObject& context) {
    const int left = sound.soundEffectMillisecondsLeft();
    if (left <= 0) co_return;
    co_await gameDelay(context, left);
    sound.stopSoundEffect();
}

}  // namespace rollwell
