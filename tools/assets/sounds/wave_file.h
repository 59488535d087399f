#pragma once

#include <string>
#include <vector>

namespace rollwell::sound {

// Writes mono 16-bit PCM WAV; samples are in -1..1. Ends the generator with
// a message when the file cannot be written.
void writeWave(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace rollwell::sound
