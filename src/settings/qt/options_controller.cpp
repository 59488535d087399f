/*
 * Connects the options panel's controls to the game settings, the settings store, the sound
 * service and the dealer's voice. Changes owned by other parts of the game go out as signals. The
 * constructor builds one SwitchRow per check box, and connectControls then connects every row and
 * the other controls. setUp fills the choosers once at start-up, and open brings the panel up to
 * date each time it is shown. Programmatic updates go through signal blockers, so showing a value
 * never runs the handlers that speak, store or emit.
 */
#include "settings/qt/options_controller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "base/character_slots.h"
#include "base/character_voices.h"
#include "bets/bet_units.h"
#include "bets/game_odds.h"
#include "kit/qt/sound/game_volume.h"
#include "kit/qt/sound/sound_service.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "settings/game_settings.h"
#include "settings/setting_values.h"
#include "table/rooms.h"

namespace rollwell {

namespace {

// The blocker stops toggled for the duration of the call, so a box set from its stored flag does
// not run its row's switched handler: no dealer speech, no store write and no signal.
template <class Control>
void setQuietly(Control& control, bool checked) {
    const QSignalBlocker quiet(&control);
    control.setChecked(checked);
}

}  // namespace

OptionsController::OptionsController(QWidget& parent, GameSettings& settings, SettingsStore& store,
                                     SoundService& sound, CharacterVoices& voices, OptionsReadings readings)
    : QObject(&parent),
      panel_(new OptionsPanel(&parent)),
      settings_(settings),
      store_(store),
      sound_(sound),
      voices_(voices),
      readings_(std::move(readings)) {
    // The boxes are connected and updated in this order. The last row has no key of its own: it
    // reads through readings_ and only emits.
    switches_ = {
        spokenRow(&OptionsPanel::dealerResults, SpokenOption::verbalRollResults, nullptr),
        spokenRow(&OptionsPanel::comments, SpokenOption::characterComments, &OptionsController::commentsSwitched),
        spokenRow(&OptionsPanel::betWarning, SpokenOption::betWarning, nullptr),
        spokenRow(&OptionsPanel::thoughts, SpokenOption::playerThoughts, &OptionsController::thoughtsSwitched),
        storedRow(&OptionsPanel::betActionLegend, &GameSettings::showBetActions, setting::showBetActions,
                  &OptionsController::legendSwitched),
        // The screen is measured before the window exists: it counts from the next start.
        storedRow(&OptionsPanel::keepResolution, &GameSettings::keepScreenResolution, setting::keepScreenResolution,
                  nullptr),
        // The roll reads it as it starts: it counts from the next roll.
        storedRow(&OptionsPanel::quickRolls, &GameSettings::quickRolls, setting::quickRolls, nullptr),
        storedRow(&OptionsPanel::backgroundSounds, &GameSettings::backgroundSoundsOn, setting::backgroundSounds,
                  &OptionsController::switchBackgroundSounds),
        // The money manager's own box stores it.
        {&OptionsPanel::moneyManagerOff, readings_.moneyManagerSkipped,
         [this](bool skipped) { emit moneyManagerSkipSwitched(skipped); }},
    };
    // Must run after switches_ is filled, since it connects each row found there.
    connectControls();
}

// The dealer confirms a spoken switch aloud unless the panel is only showing it.
OptionsController::SwitchRow OptionsController::spokenRow(QCheckBox& (OptionsPanel::*box)(), SpokenOption option,
                                                          void (OptionsController::*then)(bool)) {
    // shown reads the flag through spokenOptionChecked, so negative settings appear inverted.
    // switched stores and speaks first, then calls the optional member, such as the
    // commentsSwitched signal.
    return {box, [this, option] { return spokenOptionChecked(settings_, option); },
            [this, option, then](bool checked) {
                switchSpokenOption(settings_, option, checked, voices_, store_);
                if (then != nullptr) (this->*then)(checked);
            }};
}

// The key is captured by reference in the lambda, so it must outlive the controller, as the
// namespace-level setting constants do.
OptionsController::SwitchRow OptionsController::storedRow(QCheckBox& (OptionsPanel::*box)(), bool GameSettings::*flag,
                                                          const SettingKey& key,
                                                          void (OptionsController::*then)(bool)) {
    return {box, [this, flag] { return settings_.*flag; },
            [this, flag, &key, then](bool on) {
                // The order is flag, store, then the optional follow-up, so a follow-up such as
                // switchBackgroundSounds already sees the new flag.
                settings_.*flag = on;
                writeSwitch(store_, key, on);
                if (then != nullptr) (this->*then)(on);
            }};
}

void OptionsController::connectControls() {
    OptionsPanel& p = *panel_;
    for (const SwitchRow& row : switches_) connect(&(p.*row.box)(), &QCheckBox::toggled, this, row.switched);
    connect(&p.closeButton(), &Button3D::clicked, this, &OptionsController::pressClose);
    connect(&p.help(), &Button3D::clicked, this, &OptionsController::helpAsked);
    connect(&p.about(), &Button3D::clicked, this, &OptionsController::aboutAsked);
    for (int i = 0; i < 2; ++i) {
        // Index 1 is the red button, so the signal carries true for red dice.
        connect(&p.diceColour(i), &QRadioButton::clicked, this, [this, i] {
            sound_.playSoundEffect(SoundEffect::select);
            emit diceColourChosen(i == 1);
        });
        connect(&p.backgroundIntensity(i), &QRadioButton::clicked, this, [this, i] {
            // The buttons store 1 for quieter and 2 for louder. The signal passes the unchanged
            // on/off flag so the sound starts again at the new level.
            settings_.backgroundIntensity = i + 1;
            writeNumber(store_, setting::backgroundSoundsIntensity, settings_.backgroundIntensity);
            emit backgroundSoundsSwitched(settings_.backgroundSoundsOn);
        });
    }
    connect(&p.gameLessons(), &Button3D::clicked, this, [this] { emit lessonChooserAsked(true); });
    connect(&p.hideLessons(), &Button3D::clicked, this, [this] { emit lessonChooserAsked(false); });
    for (int i = 0; i < OptionsPanel::lessonCount; ++i)
        connect(&p.lesson(i), &QRadioButton::clicked, this, [this, i] { emit lessonChosen(i); });
    // activated fires only for the player's picks. The index is cast directly, which relies on
    // setUp adding the titles in TableKind order: rollwell, then casino.
    connect(&p.table(), &QComboBox::activated, this, [this](int index) {
        emit tableChosen(static_cast<TableKind>(index));
        // A table changed at once offers other odds.
        showTableAndOdds();
    });
    connect(&p.gameOdds(), &QComboBox::activated, this, [this](int index) {
        const QString odds = panel_->gameOdds().itemText(index);
        emit gameOddsChosen(odds);
        panel_->gameOddsShown().setText(odds);
    });
    connect(&p.betUnits(), &QComboBox::activated, this,
            [this](int index) { emit betUnitChosen(panel_->betUnits().itemText(index)); });
    // valueChanged also fires on setValue, which is why showVolumeOnSlider blocks the slider's
    // signals.
    connect(&p.volume(), &QSlider::valueChanged, this, [this](int position) {
        settings_.gameVolume = volumeForSliderPosition(position);
        sound_.applyGameVolume(settings_.gameVolume);
        emit volumeChanged();
    });
    connect(&p.roomNames(), &QComboBox::activated, this, [this](int position) {
        // rooms_ is null until setUp, but the name list is empty until then, so no pick can reach
        // this line; nothing is emitted when chooseRoom gives no room.
        const std::optional<std::string> room = chooseRoom(*rooms_, position, store_);
        if (room) emit roomChosen(*room);
    });
}

// The intensities follow the switch; the dealer stops for the new sound.
void OptionsController::switchBackgroundSounds(bool on) {
    showBackgroundChoice();
    voices_.stopCharacter(dealerSlot);
    emit backgroundSoundsSwitched(on);
}

// Meant for one call: each call adds every room and table title again.
void OptionsController::setUp(const RoomChooser& rooms,
                              const std::array<QString, OptionsPanel::dicePreviewCount>& dicePreviews) {
    rooms_ = &rooms;
    for (std::size_t i = 0; i < rooms.fileNames.size(); ++i) {
        // Both lists are filled side by side, so a position in roomNames names the file at the
        // same position in roomFiles.
        panel_->roomFiles().addItem(QString::fromStdString(rooms.fileNames[i]));
        panel_->roomNames().addItem(QString::fromStdString(rooms.displayNames[i]));
    }
    // Index -1 leaves the chooser on its placeholder prompt.
    panel_->roomNames().setCurrentIndex(-1);
    panel_->volume().setEnabled(sound_.volumeControlAvailable());
    // applyGameVolume gives the slider position or none; with none the slider stays where it is.
    showVolumeOnSlider(sound_.applyGameVolume(settings_.gameVolume));
    for (int i = 0; i < OptionsPanel::dicePreviewCount; ++i)
        panel_->dicePreview(i).setPictureFromFile(dicePreviews[static_cast<std::size_t>(i)]);
    for (const SwitchRow& row : switches_) setQuietly((panel_->*row.box)(), row.shown());
    showBackgroundChoice();
    for (TableKind kind : {TableKind::rollwell, TableKind::casino})
        panel_->table().addItem(shown(tableTitle(kind)));
}

// Each box is set again from its flag, since the flags can change while the panel is hidden. The
// lesson chooser starts hidden, and the choosers are refilled from the current readings.
void OptionsController::open(QPoint topLeft) {
    sound_.playSoundEffect(SoundEffect::min);
    setQuietly(panel_->diceColour(readings_.redDice() ? 1 : 0), true);
    for (const SwitchRow& row : switches_) setQuietly((panel_->*row.box)(), row.shown());
    showLessonChooser(false);
    panel_->move(topLeft);
    panel_->show();
    panel_->raise();
    fillOddsAndUnitChoosers();
    showBackgroundChoice();
}

// Unlike pressClose, this plays no sound and does not emit closedByPlayer.
void OptionsController::close() { panel_->hide(); }

void OptionsController::pressClose() {
    sound_.playSoundEffect(SoundEffect::min);
    panel_->hide();
    emit closedByPlayer();
}

void OptionsController::showTableAndOdds() {
    QComboBox& table = panel_->table();
    const QSignalBlocker quietTable(&table);
    table.setCurrentIndex(static_cast<int>(readings_.chosenTable()));
    QComboBox& odds = panel_->gameOdds();
    const QSignalBlocker quiet(&odds);
    // The odds list is rebuilt from the current table rules and left unselected; the current
    // multiple is shown in the label beside it instead.
    odds.clear();
    for (std::string_view entry : gameOddsEntries(readings_.tableRules())) odds.addItem(shown(entry));
    odds.setCurrentIndex(-1);
    panel_->gameOddsShown().setText(shown(oddsMultipleText(readings_.gameOdds())));
}

void OptionsController::fillOddsAndUnitChoosers() {
    showTableAndOdds();
    QComboBox& units = panel_->betUnits();
    const QSignalBlocker quietUnits(&units);
    units.clear();
    for (const std::string& entry : betUnitEntries()) units.addItem(QString::fromStdString(entry));
    // Selects the entry whose text matches the current unit, if there is one.
    units.setCurrentText(readings_.betUnitText());
}

void OptionsController::showBackgroundChoice() {
    // Only an intensity of 2 selects the louder button; 1, 0 or any other value selects the
    // quieter one.
    const int chosen = settings_.backgroundIntensity == 2 ? 1 : 0;
    setQuietly(panel_->backgroundIntensity(chosen), true);
    // Both intensity buttons can be used only while background sounds are on.
    for (int i = 0; i < 2; ++i) panel_->backgroundIntensity(i).setEnabled(settings_.backgroundSoundsOn);
}

void OptionsController::showVolumeOnSlider(std::optional<int> position) {
    if (!position) return;
    const QSignalBlocker quiet(&panel_->volume());
    panel_->volume().setValue(*position);
}

// The chooser stands in the options panel.
void OptionsController::showLessonChooser(bool visible) {
    // Hiding also clears the lesson buttons, so none shows as picked when the chooser opens again.
    if (!visible) {
        panel_->lessonChooser().hide();
        panel_->clearLessonChoice();
        return;
    }
    panel_->lessonChooser().show();
    panel_->lessonChooser().raise();
}

}  // namespace rollwell
