#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace rollwell {

// What a request of a character reads while it is polled.
enum class RequestStatus { done = 0, failed = 1, pending = 2, interrupted = 3, inProgress = 4 };

// The handle of one request; its status changes as the character works
// through its queue.
class CharacterRequest {
public:
    RequestStatus status() const { return status_; }
    void setStatus(RequestStatus status) {
        status_ = status;
        if (finished() && whenFinished_) std::exchange(whenFinished_, {})();
    }
    bool finished() const { return status_ != RequestStatus::pending && status_ != RequestStatus::inProgress; }
    // Called once, when the request finishes however it does.
    void whenFinished(std::function<void()> call) { whenFinished_ = std::move(call); }
    // The character is gone: nobody is told any more.
    void forgetWaiter() { whenFinished_ = {}; }

private:
    RequestStatus status_ = RequestStatus::pending;
    std::function<void()> whenFinished_;
};
using RequestHandle = std::shared_ptr<CharacterRequest>;

// One loaded character over the table. Requests return at once; one
// character's requests run in the order given, different characters' at the
// same time, all timed on the game clock.
class AnimatedCharacter {
public:
    virtual ~AnimatedCharacter() = default;

    virtual QString id() const = 0;
    virtual RequestHandle show() = 0;
    virtual RequestHandle hide(bool fast) = 0;
    // The top-left corner to this window position, at the default speed.
    virtual RequestHandle moveTo(QPoint topLeft) = 0;
    // An animation by name; one the character lacks fails (status 1).
    virtual RequestHandle play(const QString& animation) = 0;
    // Speaks with a word balloon; the text may carry "\spd=N\", "\pau=N\"
    // and "|" alternatives.
    virtual RequestHandle speak(const QString& text) = 0;
    // Speaks as `speak`, but the words stay in the balloon once said, and
    // come back after any other speech, until `letWordsGo`: an instruction
    // stays in sight while the player looks for what it names.
    virtual RequestHandle speakAndKeepWords(const QString& text) = 0;
    // Kept words go; words being said go as any others do.
    virtual void letWordsGo() = 0;
    // A thought balloon, silent.
    virtual RequestHandle think(const QString& text) = 0;
    // Every queued and running request ends as interrupted.
    virtual void stopAll() = 0;
    // The character's own speech rate in words per minute; 0 when it has none.
    virtual int speed() const = 0;
    virtual void setSoundEffectsOn(bool on) = 0;
    virtual bool visible() const = 0;
    virtual QPoint position() const = 0;
};

}  // namespace rollwell
