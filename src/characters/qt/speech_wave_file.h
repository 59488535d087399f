#pragma once

#include <QString>

#include "kit/qt/sound/pcm_sound.h"

namespace rollwell {

// Writes integer samples as a plain WAV file; false when it cannot.
bool writeWaveFile(const PcmSound& sound, const QString& path);

}  // namespace rollwell
