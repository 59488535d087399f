#pragma once

#include <QStringList>
#include <QTimer>

#include "assets/qt/asset_folders.h"
#include "characters/qt/character_actor.h"
#include "characters/qt/character_balloon.h"
#include "kit/qt/asset_folders.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "table/qt/table_game.h"

namespace rollwell::testing {

// The test program stands apart from the game's folders: the dealer and the
// players come from the folder beside the game and walk in.
inline void bringCharactersIn(TableGame& game) {
    game.characters().load(besideTheGame("players"), "", {});
    startFlow(game.characters().walkIn());
    GameRun::settle();
}

// While it lives, the game reads every folder (rooms, pictures, players)
// from beside the game, as the program does.
struct GameFilesBesideTheGame {
    GameFilesBesideTheGame() { useGameFilesFolder(besideTheGame(".")); }
    ~GameFilesBesideTheGame() { useGameFilesFolder(QString()); }
};

// Every text the dealer's balloon shows in full, as it shows it (speech tags gone).
class DealerWords {
public:
    explicit DealerWords(TableGame& game) : game_(game) {
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            auto* dealer = dynamic_cast<CharacterActor*>(game_.characters().character(dealerSlot));
            if (dealer == nullptr) return;  // not walked in yet
            const CharacterBalloon& balloon = dealer->wordBalloon();
            const QString words = balloon.shownText();
            if (balloon.isVisible() && !words.isEmpty() && (said.isEmpty() || said.last() != words)) said << words;
        });
        watch_.start(0);
    }

    CharacterActor& dealer() { return dynamic_cast<CharacterActor&>(*game_.characters().character(dealerSlot)); }
    bool saidInFull(const QString& words) const { return said.contains(words); }
    // Lets the game run until the dealer has said `words`, or a minute has gone.
    bool waitFor(const QString& words) {
        return GameRun::until([this, &words] { return saidInFull(words); }, 60'000);
    }

    QStringList said;

private:
    TableGame& game_;
    QTimer watch_;
};

}  // namespace rollwell::testing
