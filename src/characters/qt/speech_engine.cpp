/*
 * Wraps one espeak-ng instance in synchronous mode. The constructor starts it and installs collect
 * as the synthesis callback, and setVoice picks the voice and pitch. For the length of one
 * espeak_Synth call, say sets the rate and points the file-wide collecting pointer at the caller's
 * buffer and word list, then clears it. If initialisation fails, available_ stays false and say
 * returns no words and no samples.
 */
#include "characters/qt/speech_engine.h"

#include <QDebug>
#include <algorithm>

#include <espeak-ng/speak_lib.h>

namespace rollwell {
namespace {

constexpr const char* defaultVoiceName = "en";

// Where the synthesis callback puts what the engine says; there is one
// engine and it is synchronous, so one place does.
struct Collected {
    QByteArray* samples;
    std::vector<SpeechEngine::Word> words;
};
Collected* collecting = nullptr;

int collect(short* wave, int sampleCount, espeak_EVENT* events) {
    // A callback outside a say call has nowhere to write; returning 1 tells espeak to stop
    // synthesising.
    if (collecting == nullptr) return 1;
    if (wave != nullptr && sampleCount > 0)
        collecting->samples->append(reinterpret_cast<const char*>(wave), sampleCount * qsizetype{sizeof(short)});
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        // espeak also reports a word at no place after a clause's punctuation.
        if (event->type == espeakEVENT_WORD && event->text_position > 0)
            collecting->words.push_back({event->text_position - 1, event->audio_position});
    }
    return 0;
}

bool setParameter(espeak_PARAMETER parameter, int value) {
    const espeak_ERROR result = espeak_SetParameter(parameter, value, 0);
    if (result != EE_OK) qWarning() << "espeak-ng refused parameter" << parameter << "=" << value << ":" << result;
    return result == EE_OK;
}

}  // namespace

SpeechEngine& SpeechEngine::instance() {
    static SpeechEngine engine;
    return engine;
}

SpeechEngine::SpeechEngine() {
    // Without DONT_EXIT espeak-ng ends the program when its data is missing.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        qWarning() << "espeak-ng did not start: the characters speak silently";
        return;
    }
    sampleRate_ = rate;
    espeak_SetSynthCallback(collect);
    // The engine counts as available only once the default voice is set as well.
    available_ = espeak_SetVoiceByName(defaultVoiceName) == EE_OK;
}

bool SpeechEngine::setVoice(const SpeechVoice& voice) {
    if (!available_) return false;
    const bool taken = espeak_SetVoiceByName(voice.fullName().c_str()) == EE_OK;
    if (!taken) {
        qWarning() << "espeak-ng has no voice" << voice.fullName().c_str() << "- the default voice speaks";
        espeak_SetVoiceByName(defaultVoiceName);
    }
    setParameter(espeakPITCH, std::clamp(voice.pitch, 0, 100));
    return taken;
}

std::vector<SpeechEngine::Word> SpeechEngine::say(const std::string& text, int wordsPerMinute, QByteArray& samples) {
    if (!available_) return {};
    // Rate is clamped to espeak's limits, so a speed beyond the maximum is said at the maximum.
    setParameter(espeakRATE, std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM));
    Collected collected{&samples, {}};
    collecting = &collected;
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    collecting = nullptr;
    if (result != EE_OK) qWarning() << "espeak-ng could not say" << text.c_str() << ":" << result;
    return std::move(collected.words);
}

}  // namespace rollwell
