#pragma once

#include <string>

namespace rollwell {

// How a character sounds: an espeak-ng voice, optionally with a variant
// ("en-us" with "m3" is "en-us+m3"), its pitch and its own rate.
struct SpeechVoice {
    std::string name = "en-us";
    std::string variant;
    int pitch = 50;  // 0 to 100
    int wordsPerMinute = 180;  // where the text sets no rate

    std::string fullName() const { return variant.empty() ? name : name + "+" + variant; }
};

}  // namespace rollwell
