#pragma once

#include <QtGlobal>

#include <deque>
#include <functional>
#include <optional>

#include "characters/qt/animated_character.h"

namespace rollwell {

// One queued request's work, told the game clock's time.
struct CharacterJob {
    // Begins the work; false when it cannot be done (the request fails).
    std::function<bool(qint64 now)> start;
    // Moves the work on; true once it is finished.
    std::function<bool(qint64 now)> advance;
    // Cut short by StopAll while running.
    std::function<void()> interrupt = [] {};
};

// A character's requests, run one after another in the order given.
class CharacterRequestQueue {
public:
    CharacterRequestQueue() = default;
    // Requests left unfinished never finish: their waiters are let go.
    ~CharacterRequestQueue();
    CharacterRequestQueue(const CharacterRequestQueue&) = delete;
    CharacterRequestQueue& operator=(const CharacterRequestQueue&) = delete;
    RequestHandle add(CharacterJob job);
    // Runs the queue up to `now`: finishes what is due and starts what follows.
    void advance(qint64 now);
    // The running request and every queued one end as interrupted.
    void interruptAll();
    bool busy() const { return running_ || !waiting_.empty(); }

private:
    struct Entry {
        CharacterJob job;
        RequestHandle handle;
    };
    std::deque<Entry> waiting_;
    std::optional<Entry> running_;
};

}  // namespace rollwell
