/*
 * Converts between UTF-8 and Windows-1252 with iconv, writing a substitute where a sequence cannot
 * be converted instead of failing. Both directions share one loop: iconv runs until it stops at a
 * bad sequence, a substitute is written, a skip rule steps past that sequence and iconv resumes.
 * Without a usable converter only ASCII passes, and every other byte is replaced.
 */
#include "money/record_text.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>

namespace rollwell {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ready()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as (iconv_t)-1.
    bool ready() const { return cd_ != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }

    // Converts `in`; at a sequence it cannot convert, appends `substitute`
    // and skips `skip(rest)` input bytes.
    template <class Skip>
    std::string convert(std::string_view in, std::size_t maxOutPerInByte, std::string_view substitute, Skip skip) {
        // The buffer is sized for the worst case of each direction: one byte per UTF-8 sequence,
        // or three per code-page byte. That also covers every substitute, so the output never runs
        // short.
        std::string out(in.size() * maxOutPerInByte, '\0');
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        while (inLeft > 0) {
            // iconv returns -1 when it stops at a sequence it cannot convert, leaving inPtr on it;
            // any other result means all the input is done.
            if (ready() && iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
            if (!ready() && static_cast<unsigned char>(*inPtr) < 0x80) {  // without a converter ASCII still passes
                *outPtr++ = *inPtr++;
                --inLeft;
                --outLeft;
                continue;
            }
            const std::size_t n = std::min(inLeft, skip(std::string_view(inPtr, inLeft)));
            outPtr = std::copy(substitute.begin(), substitute.end(), outPtr);
            outLeft -= substitute.size();
            inPtr += n;
            inLeft -= n;
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t cd_;
};

// The length of the UTF-8 sequence at the start of `rest` (1 for a bad lead byte).
std::size_t utf8SequenceLength(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    // Example: E2 82 AC has lead byte 0xE2, so three bytes are expected and three are counted. E2
    // 41 stops at 0x41, which is not a continuation byte, and gives 1.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 1;
    std::size_t i = 1;
    while (i < length && i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace

std::string toWindows1252(std::string_view utf8) {
    // Every UTF-8 sequence becomes at most one byte.
    return Converter("WINDOWS-1252", "UTF-8").convert(utf8, 1, "?", utf8SequenceLength);
}

std::string fromWindows1252(std::string_view bytes) {
    // A byte becomes at most three bytes of UTF-8.
    return Converter("UTF-8", "WINDOWS-1252").convert(bytes, 3, replacementCharacter, [](std::string_view) {
        return std::size_t{1};
    });
}

std::string charactersOutsideCodePage(std::string_view utf8) {
    std::string outside;
    while (!utf8.empty()) {
        const std::string_view character = utf8.substr(0, utf8SequenceLength(utf8));
        utf8.remove_prefix(character.size());
        // A character counts as kept only when it survives the round trip. U+2192 becomes "?" and
        // reads back as "?", so it is listed.
        const bool kept = fromWindows1252(toWindows1252(character)) == character;
        if (!kept && outside.find(character) == std::string::npos) outside += character;
    }
    return outside;
}

}  // namespace rollwell
