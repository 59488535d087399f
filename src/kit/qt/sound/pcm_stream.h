#pragma once

#include <QByteArray>
#include <QIODevice>

namespace rollwell {

// Feeds samples to the audio output once, or round and round: a loop goes
// on from its last sample to its first within one read, so there is no gap.
class PcmStream final : public QIODevice {
public:
    PcmStream(QByteArray samples, bool looping);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray samples_;
    bool looping_;
    qint64 position_ = 0;
};

}  // namespace rollwell
