#pragma once

#include <QWidget>

#include <memory>

#include "characters/character_file.h"
#include "characters/qt/character_actor.h"
#include "characters/qt/character_fake_speech.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"

namespace rollwell::testing {

// A figure with one gesture and a walk, whose timings the tests count on.
inline const char* const testCharacterFile = R"(
[appearance]
height = 80
[voice]
Speed = 150
[animation wave]
at 0: rightShoulder=0
at 400: rightShoulder=150
at 1000: rightShoulder=0
[animation nod]
at 0: headTilt=0
at 200: headTilt=10
at 300: headTilt=0
[animation show]
at 0: opacity=0
at 300: opacity=1
[animation hide]
at 0: opacity=1
at 500: opacity=0
[animation walk]
loop = yes
at 0: stride=10
at 200: stride=-10
at 400: stride=10
)";

// A 1024 by 768 window with characters in it, on virtual time.
struct CharacterStage {
    GameClock::VirtualTime time;
    QWidget window;
    FakeCharacterSpeech speech;

    CharacterStage() { window.resize(1024, 768); }

    CharacterActor& add(int slot, const QString& id) {
        auto* actor = new CharacterActor(slot, id, *parseCharacterFile(testCharacterFile).character, speech, &window);
        actor->setFrameInterval(0);
        return *actor;
    }

    // Lets the game clock run until `handle` has finished; false if it never does.
    static bool finish(const RequestHandle& handle, int limitMilliseconds = 30000) {
        return GameRun::until([&] { return handle->finished(); }, limitMilliseconds);
    }
    static void run(int milliseconds) { GameRun::forTime(milliseconds); }
};

}  // namespace rollwell::testing
