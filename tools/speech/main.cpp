// rollwell-speak --out FILE [--voice NAME[+VARIANT]] [--rate WPM] [--pitch P]
// [--seed S] TEXT: says a character's text (tags and alternatives as in the
// game) into a WAV file, and prints its length and word times for measuring.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "characters/qt/speech_synthesis.h"
#include "characters/qt/speech_wave_file.h"
#include "engine/random_source.h"

namespace {

// voice starts from SpeechVoice's defaults, and each option changes only its own part.
struct Options {
    rollwell::SpeechVoice voice;
    std::uint64_t seed = 1;
    std::string out;
    std::string text;
};

// Accepts only a whole, non-negative decimal: "12" gives 12, while "", "12x" and "-3" give
// nothing.
std::optional<long long> wholeNumber(const char* text) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value < 0) return std::nullopt;
    return value;
}

// "en+f3" gives the name "en" and the variant "f3". Without a plus, the whole argument is the name
// and the variant is empty. Rate and pitch are carried over from the current voice, so --voice can
// come before or after them.
rollwell::SpeechVoice voiceNamed(const std::string& fullName, const rollwell::SpeechVoice& from) {
    rollwell::SpeechVoice voice = from;
    const std::size_t plus = fullName.find('+');
    voice.name = fullName.substr(0, plus);
    voice.variant = plus == std::string::npos ? std::string() : fullName.substr(plus + 1);
    return voice;
}

bool parseOptions(int argc, char* argv[], Options& options) {
    bool haveText = false;
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        // Any argument not starting with "--" is the text, and a second such argument is refused.
        if (std::strncmp(option, "--", 2) != 0) {
            if (haveText) return false;
            options.text = option;
            haveText = true;
            continue;
        }
        // Every option takes the next argument as its value, so an option at the end is refused.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        // A value that is not a number falls to the final else for --rate, --pitch and --seed, and
        // the usage is printed.
        const std::optional<long long> number = wholeNumber(value);
        if (std::strcmp(option, "--voice") == 0) {
            options.voice = voiceNamed(value, options.voice);
        } else if (std::strcmp(option, "--out") == 0) {
            options.out = value;
        } else if (std::strcmp(option, "--rate") == 0 && number) {
            options.voice.wordsPerMinute = static_cast<int>(*number);
        } else if (std::strcmp(option, "--pitch") == 0 && number) {
            options.voice.pitch = static_cast<int>(*number);
        } else if (std::strcmp(option, "--seed") == 0 && number) {
            options.seed = static_cast<std::uint64_t>(*number);
        } else {
            return false;
        }
    }
    // Both the text and --out must be given.
    return haveText && !options.out.empty();
}

int peakOf(const QByteArray& samples) {
    int peak = 0;
    // Samples are 16-bit little-endian. Each pair is read as a low byte taken unsigned and a
    // shifted high byte, and the qint16 cast restores the sign. A trailing odd byte is skipped.
    for (qsizetype at = 0; at + 1 < samples.size(); at += 2) {
        const int sample = static_cast<qint16>(static_cast<quint8>(samples[at]) | samples[at + 1] << 8);
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the file cannot be written and 0 otherwise.
int main(int argc, char* argv[]) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: rollwell-speak --out FILE [--voice NAME[+VARIANT]] [--rate WPM] [--pitch 0-100] "
                     "[--seed S] TEXT\n");
        return 2;
    }
    // The same seed picks the same alternatives in the text, so a measurement can be repeated.
    rollwell::SeededRandom random(options.seed);
    const rollwell::SpeechClip clip = rollwell::synthesizeSpeech(options.text, options.voice, random);
    if (!rollwell::writeWaveFile(clip.sound, QString::fromStdString(options.out))) {
        std::fprintf(stderr, "rollwell-speak: cannot write %s\n", options.out.c_str());
        return 1;
    }
    // Two bytes make one sample.
    const qsizetype sampleCount = clip.sound.samples.size() / 2;
    std::printf("shown: %s\n", clip.shownText.toUtf8().constData());
    std::printf("samples %lld at %d Hz: %lld ms, peak %d of 32767\n", static_cast<long long>(sampleCount),
                clip.sound.format.sampleRate(), static_cast<long long>(clip.durationMilliseconds()),
                peakOf(clip.sound.samples));
    // Each word's start time is printed beside its slice of the shown text.
    for (const rollwell::SpokenWord& word : clip.words)
        std::printf("%6lld ms  %s\n", static_cast<long long>(word.startMilliseconds),
                    clip.shownText.mid(word.shownStart, word.shownLength).toUtf8().constData());
    return 0;
}
