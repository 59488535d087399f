#pragma once

#include <QCheckBox>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/table_rules.h"
#include "settings/option_switches.h"
#include "settings/qt/options_panel.h"

class QWidget;

namespace rollwell {

class CharacterVoices;
class SettingsStore;
class SoundService;
struct GameSettings;
struct RoomChooser;

// What the panel shows of the parts that keep their own state.
struct OptionsReadings {
    std::function<bool()> moneyManagerSkipped;
    std::function<bool()> redDice;
    std::function<OddsMultiple()> gameOdds;
    std::function<TableRules()> tableRules;
    // The table the player chose last: the one in play, or the one waiting for the next game.
    std::function<TableKind()> chosenTable;
    std::function<QString()> betUnitText;
};

// The "Game Options" panel's answers. Each check box is one row of a table
// (the flag it shows, where it is stored, what it changes), so a new switch
// is one control and one row; the game connects to the signals for what
// lives in other parts.
class OptionsController final : public QObject {
    Q_OBJECT

public:
    OptionsController(QWidget& parent, GameSettings& settings, SettingsStore& store, SoundService& sound,
                      CharacterVoices& voices, OptionsReadings readings);

    OptionsPanel& panel() { return *panel_; }
    // The start-up's part: rooms, volume and previews; the boxes take the
    // stored switches without a word or a write.
    void setUp(const RoomChooser& rooms, const std::array<QString, OptionsPanel::dicePreviewCount>& dicePreviews);
    // Opens under `topLeft` with every box showing its flag.
    void open(QPoint topLeft);
    // Closed by the game (a roll, a minimised window): no sound.
    void close();
    void showLessonChooser(bool visible);
    // The legend's own "X" clears the legend's switch.
    void turnLegendOff() { panel_->betActionLegend().setChecked(false); }

signals:
    void closedByPlayer();
    void commentsSwitched(bool on);
    void thoughtsSwitched(bool on);
    void legendSwitched(bool shown);
    void moneyManagerSkipSwitched(bool skipped);
    // Also after a new intensity: the sound starts again with it.
    void backgroundSoundsSwitched(bool on);
    void volumeChanged();
    void diceColourChosen(bool red);
    void gameOddsChosen(const QString& odds);
    // The chooser's table, whichever is in play.
    void tableChosen(TableKind kind);
    void betUnitChosen(const QString& unit);
    void roomChosen(const std::string& room);
    void lessonChooserAsked(bool open);
    void lessonChosen(int lesson);
    void helpAsked();
    void aboutAsked();

private:
    // One check box: what it shows when the panel opens, and what switching it does.
    struct SwitchRow {
        QCheckBox& (OptionsPanel::*box)();
        std::function<bool()> shown;
        std::function<void(bool)> switched;
    };
    SwitchRow spokenRow(QCheckBox& (OptionsPanel::*box)(), SpokenOption option, void (OptionsController::*then)(bool));
    SwitchRow storedRow(QCheckBox& (OptionsPanel::*box)(), bool GameSettings::*flag, const SettingKey& key,
                        void (OptionsController::*then)(bool));
    void connectControls();
    void fillOddsAndUnitChoosers();
    void showTableAndOdds();
    void switchBackgroundSounds(bool on);
    void showBackgroundChoice();
    void showVolumeOnSlider(std::optional<int> position);
    void pressClose();

    OptionsPanel* panel_;
    GameSettings& settings_;
    SettingsStore& store_;
    SoundService& sound_;
    CharacterVoices& voices_;
    OptionsReadings readings_;
    const RoomChooser* rooms_ = nullptr;
    std::vector<SwitchRow> switches_;
};

}  // namespace rollwell
