/*
 * Turns parsed speech into a mono 16-bit clip at the engine's sample rate. Each piece adds its
 * pause as zero samples, then the engine's audio for its text. Each word the engine reports
 * becomes a clip word. Its start is shifted by the audio already written, and its place is mapped
 * from engine characters to UTF-16 offsets in the shown text.
 */
#include "characters/qt/speech_synthesis.h"

#include "characters/qt/speech_engine.h"

namespace rollwell {
namespace {

QAudioFormat speechFormat(int sampleRate) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The length in UTF-16 units of the first `characters` characters of `text`.
qsizetype utf16Length(const QString& text, int characters) {
    qsizetype at = 0;
    // A high surrogate with a unit after it is one character of two units; a lone one at the very
    // end counts as one.
    for (int counted = 0; counted < characters && at < text.size(); ++counted)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return at;
}

// A word runs to the next blank, its punctuation with it, as a balloon shows it.
qsizetype wordLength(const QString& text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && !text.at(end).isSpace()) ++end;
    return end - start;
}

}  // namespace

SpeechClip synthesizeSpeech(const ParsedSpeech& speech, const SpeechVoice& voice) {
    SpeechEngine& engine = SpeechEngine::instance();
    const int rate = engine.sampleRate();
    SpeechClip clip{QString::fromStdString(speech.shownText), {speechFormat(rate), {}}, {}};
    if (speech.silent()) return clip;
    engine.setVoice(voice);
    QByteArray& samples = clip.sound.samples;
    const auto samplesSoFar = [&] { return samples.size() / qsizetype{sizeof(qint16)}; };
    for (const SpeechPiece& piece : speech.pieces) {
        // The pause in samples truncates: 250 ms at 22050 Hz gives 5512 samples.
        const qsizetype pauseSamples = qsizetype{piece.pauseMilliseconds} * rate / 1000;
        samples.append(pauseSamples * qsizetype{sizeof(qint16)}, '\0');
        if (piece.text.empty()) continue;
        // The engine times words from the start of this piece, so they are shifted by the samples
        // written so far, this piece's pause included.
        const qint64 startMilliseconds = samplesSoFar() * 1000 / rate;
        const QString pieceText = QString::fromStdString(piece.text);
        // piece.shownOffset is a byte offset into the UTF-8 shown text; decoding that prefix gives
        // the piece's start in UTF-16 units.
        const qsizetype pieceShownStart =
            QString::fromUtf8(speech.shownText.data(), static_cast<qsizetype>(piece.shownOffset)).size();
        const int wordsPerMinute = piece.wordsPerMinute > 0 ? piece.wordsPerMinute : voice.wordsPerMinute;
        for (const SpeechEngine::Word& word : engine.say(piece.text, wordsPerMinute, samples)) {
            const qsizetype start = utf16Length(pieceText, word.firstCharacter);
            clip.words.push_back({startMilliseconds + word.startMilliseconds, pieceShownStart + start,
                                  wordLength(pieceText, start)});
        }
    }
    return clip;
}

SpeechClip synthesizeSpeech(std::string_view taggedText, const SpeechVoice& voice, RandomSource& random) {
    return synthesizeSpeech(parseSpeech(taggedText, random), voice);
}

}  // namespace rollwell
