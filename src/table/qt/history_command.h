#pragma once

#include <QObject>

#include "history/qt/history_window_host.h"

namespace rollwell {

struct SignInState;
struct TableState;
class HistoryWindow;
class MainWindow;
class RollHistory;
class SoundEffectPlayer;
class TableCharacters;
class TableView;

// What the "History" button acts on.
struct HistoryCommandParts {
    TableState& table;
    RollHistory& history;
    MainWindow& window;
    TableView& view;
    TableCharacters& characters;
    SoundEffectPlayer& sound;
    const SignInState& signIn;
};

// The "History" button `fxs_periferals_0` and the roll history window it opens.
class HistoryCommand final : public QObject, private HistoryWindowHost {
    Q_OBJECT

public:
    explicit HistoryCommand(const HistoryCommandParts& parts);

    // A click and the button shows pressed; without a recorded roll the dealer
    // says so, else the window opens modally with the dealer out of its way.
    void press();

private:
    // HistoryWindowHost
    QWidget& historyOwner() override;
    QPixmap dieFace(int face, bool red) override;
    std::string seatName(int seat) override;
    SoundEffectPlayer& soundEffects() override { return parts_.sound; }

    HistoryCommandParts parts_;
    HistoryWindow* window_;
};

}  // namespace rollwell
