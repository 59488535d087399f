/*
 * Runs one character on the game clock. Each request becomes a job of three callbacks: start, a
 * poll repeated until it reports done, and an undo on interrupt. The job goes to the request
 * queue, and the frame timer then calls step, which advances the queue, hides lingering words and
 * redraws the pose from the current animation and any speech. The timer runs only while a job, an
 * animation or a pending word hide is outstanding, and enqueue restarts it. Words said with
 * keepWords are stored and come back into the word balloon whenever it would otherwise hide, until
 * letWordsGo or stopAll clears them.
 */
#include "characters/qt/character_actor.h"

#include "kit/qt/kept_on_top.h"

#include <QLineF>

#include <algorithm>

#include "characters/qt/character_balloon.h"
#include "characters/qt/character_figure_widget.h"
#include "characters/qt/character_speech.h"
#include "kit/qt/game_clock.h"

namespace rollwell {

namespace {

// While speech runs, the mouth alternates between 0.3 and 0.8 every 110 ms. At now = 250, 250 /
// 110 = 2 is even, giving 0.3; at 330 it is 3, giving 0.8.
constexpr qint64 mouthFlapMilliseconds = 110;

// Long enough to read the thought, short enough not to crowd the table.
qint64 thinkingMilliseconds(const QString& text) {
    // The time is 1500 ms plus 60 per character, held between 3 and 7 seconds. 10 characters give
    // 2100, raised to 3000; 50 give 4500; 100 give 7500, cut to 7000.
    return std::clamp<qint64>(1500 + 60 * static_cast<qint64>(text.size()), 3000, 7000);
}

}  // namespace

// The figure is built from the appearance already moved into definition_. This works because
// definition_ is declared before figure_, so it is initialised first; reordering the members would
// break it.
CharacterActor::CharacterActor(int slot, QString id, CharacterDefinition definition, CharacterSpeech& speech,
                               QWidget* stage)
    : QObject(stage),
      slot_(slot),
      id_(std::move(id)),
      definition_(std::move(definition)),
      speech_(speech),
      figure_(new CharacterFigureWidget(definition_.appearance, stage)),
      words_(new CharacterBalloon(CharacterBalloon::Kind::words, stage)),
      thought_(new CharacterBalloon(CharacterBalloon::Kind::thought, stage)) {
    figure_->setObjectName(id_);
    figure_->hide();
    // The frames keep game time: on the virtual clock a gesture lasts as long
    // as it would for the player.
    frames_.setInterval(frameMilliseconds);
    connect(&frames_, &GameTimer::timeout, this, &CharacterActor::step);
    // A drag cancels all queued and running work first, so no move or animation fights the drag.
    // The figure is hidden before the signal goes out, as the signal's listeners are promised.
    connect(figure_, &CharacterFigureWidget::dragStarted, this, [this] {
        stopAll();
        figure_->hide();
        emit dragStarted(slot_);
    });
    connect(figure_, &CharacterFigureWidget::dropped, this, [this] { emit dragCompleted(slot_); });
}

CharacterActor::~CharacterActor() {
    // Any speech still playing is stopped. The three widgets are deleted here rather than left to
    // the stage, so they go when the actor does.
    if (utterance_) utterance_->stop();
    delete figure_;
    delete words_;
    delete thought_;
}

bool CharacterActor::visible() const { return !figure_->isHidden(); }

QPoint CharacterActor::position() const { return figure_->pos(); }

// Restarts the frame timer if step had stopped it. It then steps at once, so the queue can start
// the new job within this call instead of a frame later.
RequestHandle CharacterActor::enqueue(CharacterJob job) {
    RequestHandle handle = queue_.add(std::move(job));
    if (!frames_.isActive()) frames_.start();
    step();
    return handle;
}

// The order matters. The queue advances first, so a say that just finished has already set
// wordsHideAt_, and an ended animation is already cleared, before the words are checked and the
// pose is drawn.
void CharacterActor::step() {
    const qint64 now = GameClock::now();
    queue_.advance(now);
    if (wordsHideAt_ >= 0 && now >= wordsHideAt_) hideWordBalloon();
    showPose(now);
    // With nothing left to time, the timer stops until the next enqueue. A pending word hide
    // (wordsHideAt_ >= 0) keeps it running so the balloon does go.
    if (!queue_.busy() && !animation_ && wordsHideAt_ < 0) frames_.stop();
}

void CharacterActor::startAnimation(const CharacterAnimation* animation, qint64 now, bool looping) {
    animation_ = animation;
    animationStart_ = now;
    animationLoops_ = looping;
    showPose(now);
}

// With no animation, including one the definition lacks (which leaves animation_ null), a request
// counts as played at once.
bool CharacterActor::animationOver(qint64 now) const {
    return !animation_ || now - animationStart_ >= animation_->durationMilliseconds();
}

void CharacterActor::endAnimation() {
    animation_ = nullptr;
    showPose(GameClock::now());
}

// With no animation the pose stays default. A looping animation wraps its elapsed time: a duration
// of 800 with 1900 ms elapsed gives 300. Speech overrides only the mouth, and an unchanged pose is
// not set again.
void CharacterActor::showPose(qint64 now) {
    CharacterPose pose;
    if (animation_) {
        qint64 elapsed = now - animationStart_;
        const int duration = animation_->durationMilliseconds();
        if (animationLoops_ && duration > 0) elapsed %= duration;
        pose = poseAt(*animation_, static_cast<int>(elapsed));
    }
    if (utterance_ && now < utterance_->finishesAt()) pose.mouth = (now / mouthFlapMilliseconds) % 2 ? 0.8 : 0.3;
    if (pose != figure_->pose()) figure_->setPose(pose);
}

// Clears any pending hide. Kept words are shown whole again only while the figure is visible;
// otherwise the balloon hides.
void CharacterActor::hideWordBalloon() {
    wordsHideAt_ = -1;
    if (keptWords_.isEmpty() || figure_->isHidden()) {
        words_->hide();
        return;
    }
    words_->present(keptWords_, figure_->headTop(), static_cast<int>(keptWords_.size()));
}

// Also clears sayingKeptWords_, so kept speech still being said will linger and hide like plain
// speech when it ends. While speech runs, its balloon is left alone.
void CharacterActor::letWordsGo() {
    sayingKeptWords_ = false;
    if (keptWords_.isEmpty()) return;
    keptWords_.clear();
    if (!utterance_) hideWordBalloon();
}

// A request that starts an animation and is done when it has played.
RequestHandle CharacterActor::enqueueAnimation(std::function<bool(qint64 now)> start) {
    // Polled until the animation's duration has passed; an interrupt just drops the animation.
    return enqueue({std::move(start),
                    [this](qint64 now) {
                        if (!animationOver(now)) return false;
                        endAnimation();
                        return true;
                    },
                    [this] { endAnimation(); }});
}

// If the figure is already visible, the request is done with no animation. Otherwise the show
// animation starts before the figure appears, so its first frame is already posed. The figure is
// then raised, and the stage's kept-on-top widgets are raised back over it.
RequestHandle CharacterActor::show() {
    return enqueueAnimation([this](qint64 now) {
        if (!figure_->isHidden()) return true;
        startAnimation(definition_.animation("show"), now);
        figure_->show();
        figure_->raise();
        if (figure_->parentWidget()) raiseKeptOnTop(*figure_->parentWidget());
        return true;
    });
}

RequestHandle CharacterActor::hide(bool fast) {
    // The figure is hidden before hideWordBalloon runs, so that call hides the balloon even when
    // kept words exist.
    const auto putAway = [this] {
        endAnimation();
        figure_->hide();
        hideWordBalloon();
        thought_->hide();
    };
    return enqueue({[this, fast, putAway](qint64 now) {
                        // A fast hide, or a figure already hidden, is put away at once. Otherwise
                        // the hide animation plays and the poll puts the figure away when it is
                        // over.
                        if (figure_->isHidden() || fast) {
                            putAway();
                            return true;
                        }
                        startAnimation(definition_.animation("hide"), now);
                        return true;
                    },
                    [this, putAway](qint64 now) {
                        if (!animationOver(now)) return false;
                        putAway();
                        return true;
                    },
                    [this] { endAnimation(); }});
}

RequestHandle CharacterActor::moveTo(QPoint topLeft) {
    struct Walk {
        QPoint from;
        qint64 start = 0;
        qint64 duration = 0;
    };
    // Shared by start and poll. The from point and start time are taken when the job starts, not
    // when it is queued, so chained moves begin where the last one ended.
    auto walk = std::make_shared<Walk>();
    return enqueue({[this, walk, topLeft](qint64 now) {
                        walk->from = figure_->pos();
                        walk->start = now;
                        // A hidden character is simply put there.
                        if (figure_->isHidden()) return true;
                        // The distance is covered at 160 px per second: a move of 120 by 160 px is
                        // 200 px long, so it takes 1250 ms. A hidden figure keeps duration 0, so
                        // the poll puts it straight on the target.
                        walk->duration = static_cast<qint64>(QLineF(walk->from, topLeft).length() * 1000 /
                                                             walkingPixelsPerSecond);
                        startAnimation(definition_.animation("walk"), now, true);
                        return true;
                    },
                    [this, walk, topLeft](qint64 now) {
                        // Progress is linear, so halfway through that 1250 ms the figure stands at
                        // the midpoint. The last step lands exactly on topLeft.
                        const double t = walk->duration > 0 ? double(now - walk->start) / walk->duration : 1.0;
                        if (t < 1) {
                            figure_->move(walk->from + (topLeft - walk->from) * t);
                            return false;
                        }
                        figure_->move(topLeft);
                        endAnimation();
                        return true;
                    },
                    [this] { endAnimation(); }});
}

RequestHandle CharacterActor::play(const QString& animation) {
    return enqueueAnimation([this, animation](qint64 now) {
        const CharacterAnimation* found = definition_.animation(animation.toStdString());
        // A missing animation makes the start return false, which is the case the interface
        // reports as failed.
        if (!found) return false;
        startAnimation(found, now);
        return true;
    });
}

RequestHandle CharacterActor::say(const QString& text, bool keepWords) {
    return enqueue({[this, text, keepWords](qint64 now) {
                        // Cancels any pending linger from earlier words. The balloon is sized for
                        // the whole shown text and shows as much as has been said so far; empty
                        // shown text hides it.
                        utterance_ = speech_.say(text, definition_.voice);
                        wordsHideAt_ = -1;
                        sayingKeptWords_ = keepWords;
                        if (keepWords) keptWords_ = utterance_->shownText();
                        if (utterance_->shownText().isEmpty())
                            words_->hide();
                        else
                            words_->present(utterance_->shownText(), figure_->headTop(), utterance_->saidLength(now));
                        return true;
                    },
                    [this](qint64 now) {
                        words_->setShownLength(utterance_->saidLength(now));
                        // The poll reads sayingKeptWords_, not keepWords. So a letWordsGo during
                        // the speech makes these words linger 1500 ms like plain speech.
                        if (now < utterance_->finishesAt()) return false;
                        utterance_.reset();
                        // Kept words stay until they are let go.
                        if (!sayingKeptWords_) wordsHideAt_ = now + wordsLingerMilliseconds;
                        return true;
                    },
                    [this] {
                        // On interrupt the speech stops, and the balloon either goes or falls back
                        // to the kept words.
                        utterance_->stop();
                        utterance_.reset();
                        hideWordBalloon();
                    }});
}

RequestHandle CharacterActor::think(const QString& text) {
    auto until = std::make_shared<qint64>(0);
    return enqueue({[this, text, until](qint64 now) {
                        // The thought shows whole at once and hides on the first poll after
                        // thinkingMilliseconds has passed.
                        thought_->present(text, figure_->headTop(), static_cast<int>(text.size()));
                        *until = now + thinkingMilliseconds(text);
                        return true;
                    },
                    [this, until](qint64 now) {
                        if (now < *until) return false;
                        thought_->hide();
                        return true;
                    },
                    [this] { thought_->hide(); }});
}

void CharacterActor::stopAll() {
    // Kept words are cleared before hideWordBalloon, so the balloon really goes. The pose is then
    // redrawn with no animation.
    keptWords_.clear();
    sayingKeptWords_ = false;
    queue_.interruptAll();
    animation_ = nullptr;
    hideWordBalloon();
    thought_->hide();
    showPose(GameClock::now());
}

}  // namespace rollwell
