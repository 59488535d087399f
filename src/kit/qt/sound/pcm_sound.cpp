/*
 * Reads uncompressed WAV data into a PcmSound by walking the RIFF chunks: the "fmt " chunk sets
 * sample format, channel count and rate, and the first "data" chunk returns its samples cut to
 * whole frames. Files come through the plain-file reader with a size cap before the bytes are
 * parsed.
 */
#include "kit/qt/sound/pcm_sound.h"

#include <QFile>
#include <cstdint>

#include "base/plain_file.h"

namespace rollwell {
namespace {

constexpr int integerEncoding = 1;
constexpr int floatEncoding = 3;
constexpr int extensibleEncoding = 0xFFFE;  // the real encoding opens its sub-format
constexpr int extensibleFormatSize = 26;
// Far beyond the longest loop the game plays (about 1.4 MB).
constexpr std::size_t largestWaveFile = 64 << 20;

// Reads `size` bytes from `at`, last byte first: bytes 0x10 0x27 give 0x2710, 10000.
std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

QAudioFormat::SampleFormat sampleFormatOf(std::uint32_t encoding, std::uint32_t bits) {
    if (encoding == integerEncoding && bits == 8) return QAudioFormat::UInt8;
    if (encoding == integerEncoding && bits == 16) return QAudioFormat::Int16;
    if (encoding == integerEncoding && bits == 32) return QAudioFormat::Int32;
    if (encoding == floatEncoding && bits == 32) return QAudioFormat::Float;
    return QAudioFormat::Unknown;
}

}  // namespace

qint64 PcmSound::durationMilliseconds() const {
    // At 44100 Hz in 16-bit stereo (4 bytes a frame), 176400 bytes are 44100 frames, 1000 ms; a
    // zero frame size or rate gives 0.
    const qint64 frames = format.bytesPerFrame() > 0 ? samples.size() / format.bytesPerFrame() : 0;
    return format.sampleRate() > 0 ? frames * 1000 / format.sampleRate() : 0;
}

std::optional<PcmSound> readWaveBytes(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    QAudioFormat format;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype body = at + 8;
        // Capping at the bytes left keeps every later read within the array.
        const qsizetype size = qMin<qsizetype>(littleEndian(bytes, at + 4, 4), bytes.size() - body);
        if (id == "fmt " && size >= 16) {
            std::uint32_t encoding = littleEndian(bytes, body, 2);
            if (encoding == extensibleEncoding && size >= extensibleFormatSize)
                encoding = littleEndian(bytes, body + 24, 2);
            format.setSampleFormat(sampleFormatOf(encoding, littleEndian(bytes, body + 14, 2)));
            format.setChannelCount(static_cast<int>(littleEndian(bytes, body + 2, 2)));
            format.setSampleRate(static_cast<int>(littleEndian(bytes, body + 4, 4)));
        } else if (id == "data") {
            // A data chunk before any usable fmt chunk, or after one with an unknown encoding,
            // leaves the format invalid and the file is refused.
            if (!format.isValid()) return std::nullopt;
            const qsizetype wholeFrames = size - size % format.bytesPerFrame();
            return PcmSound{format, bytes.mid(body, wholeFrames)};
        }
        // Chunks are padded to even length: a 17-byte chunk at 12 puts the next at 12 + 8 + 17 + 1
        // = 38.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

std::optional<PcmSound> readWaveFile(const QString& path) {
    const PlainFileRead file = readPlainFile(QFile::encodeName(path).toStdString(), largestWaveFile);
    if (file.status != PlainFileStatus::read) return std::nullopt;
    return readWaveBytes(QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
}

}  // namespace rollwell
