/*
 * Runs a character's requests strictly one at a time. add puts a job with a fresh shared handle at
 * the back of waiting_; advance moves the front entry into running_, starts it and polls it until
 * it reports done; interruptAll ends everything as interrupted. Callers keep the handles, and the
 * queue only sets their status.
 */
#include "characters/qt/character_request_queue.h"

namespace rollwell {

CharacterRequestQueue::~CharacterRequestQueue() {
    if (running_) running_->handle->forgetWaiter();
    for (Entry& entry : waiting_) entry.handle->forgetWaiter();
}

RequestHandle CharacterRequestQueue::add(CharacterJob job) {
    auto handle = std::make_shared<CharacterRequest>();
    waiting_.push_back({std::move(job), handle});
    return handle;
}

void CharacterRequestQueue::advance(qint64 now) {
    while (true) {
        if (!running_) {
            if (waiting_.empty()) return;
            running_ = std::move(waiting_.front());
            waiting_.pop_front();
            running_->handle->setStatus(RequestStatus::inProgress);
            // A job that cannot start is marked failed and dropped, and the loop goes straight on
            // to the next waiting job in the same call.
            if (!running_->job.start(now)) {
                running_->handle->setStatus(RequestStatus::failed);
                running_.reset();
                continue;
            }
        }
        // Returns while the running job is unfinished; once one finishes, the next starts at the
        // same `now`.
        if (!running_->job.advance(now)) return;
        running_->handle->setStatus(RequestStatus::done);
        running_.reset();
    }
}

void CharacterRequestQueue::interruptAll() {
    // Emptied first, so an interrupt that asks the character for more finds an idle queue.
    std::optional<Entry> running = std::move(running_);
    running_.reset();
    std::deque<Entry> waiting = std::move(waiting_);
    waiting_.clear();
    if (running) {
        running->job.interrupt();
        running->handle->setStatus(RequestStatus::interrupted);
    }
    for (Entry& entry : waiting) entry.handle->setStatus(RequestStatus::interrupted);
}

}  // namespace rollwell
