// The options side of the game: the "Game Options" panel and what its
// controls switch, the help pause and the About box.
#include "table/qt/table_game.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "bets/bet_units.h"
#include "bets/qt/bet_menu_panel.h"
#include "help/qt/about_box.h"
#include "help/qt/help_window.h"
#include "kit/qt/asset_folders.h"
#include "kit/qt/sound/game_volume.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "money/qt/money_manager_panel.h"
#include "settings/option_switches.h"
#include "settings/qt/options_panel.h"
#include "settings/setting_values.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "table/qt/table_view/picture_names.h"

namespace rollwell {

namespace {

constexpr std::array<SpokenOption, 4> spokenOptions{SpokenOption::verbalRollResults, SpokenOption::characterComments,
                                                    SpokenOption::betWarning, SpokenOption::playerThoughts};
// The faces the dice colour previews show: two blue dice, then two red.
constexpr std::array<int, OptionsPanel::dicePreviewCount> previewFaces{5, 2, 6, 3};
const char* const helpPauseText = "Click OK to resume the game.";

template <class Control>
void setQuietly(Control& control, bool checked) {
    const QSignalBlocker quiet(&control);
    control.setChecked(checked);
}

}  // namespace

QCheckBox& TableGame::spokenOptionBox(SpokenOption option) {
    switch (option) {
    case SpokenOption::verbalRollResults: return options_->dealerResults();
    case SpokenOption::characterComments: return options_->comments();
    case SpokenOption::betWarning: return options_->betWarning();
    case SpokenOption::playerThoughts: return options_->thoughts();
    }
    return options_->thoughts();
}

void TableGame::buildOptionsPanel() {
    options_ = new OptionsPanel(&window_);
    connect(&window_.betMenu().options(), &Button3D::clicked, this, &TableGame::openOptionsPanel);
    connect(&options_->closeButton(), &Button3D::clicked, this, &TableGame::pressOptionsClose);
    connect(&options_->help(), &Button3D::clicked, this, &TableGame::pauseForHelp);
    connect(&options_->about(), &Button3D::clicked, this, &TableGame::showAbout);
    for (SpokenOption option : spokenOptions)
        connect(&spokenOptionBox(option), &QCheckBox::toggled, this,
                [this, option](bool checked) { switchSpoken(option, checked); });
    connect(&options_->betActionLegend(), &QCheckBox::toggled, this, &TableGame::switchLegend);
    connect(&options_->moneyManagerOff(), &QCheckBox::toggled, this,
            [this](bool off) { moneyPanel_->skipBox().setChecked(off); });
    connect(&options_->keepResolution(), &QCheckBox::toggled, this, &TableGame::switchKeepResolution);
    connect(&options_->quickRolls(), &QCheckBox::toggled, this, &TableGame::switchQuickRolls);
    for (int i = 0; i < 2; ++i) {
        connect(&options_->diceColour(i), &QRadioButton::clicked, this, [this, i] { chooseDiceColour(i); });
        connect(&options_->backgroundIntensity(i), &QRadioButton::clicked, this,
                [this, i] { chooseBackgroundIntensity(i); });
    }
    connect(&options_->gameLessons(), &Button3D::clicked, this, [this] { lessons_->openLessonChooser(); });
    connect(&options_->hideLessons(), &Button3D::clicked, this, [this] { lessons_->closeLessonChooser(); });
    for (int i = 0; i < OptionsPanel::lessonCount; ++i)
        connect(&options_->lesson(i), &QRadioButton::clicked, this, [this, i] { lessons_->runLesson(i); });
    connect(&options_->gameOdds(), &QComboBox::activated, this, [this](int index) {
        const QString odds = options_->gameOdds().itemText(index);
        betMenu_->chooseGameOdds(odds);
        options_->gameOddsShown().setText(odds);
    });
    connect(&options_->betUnits(), &QComboBox::activated, this,
            [this](int index) { betMenu_->chooseBetUnitText(options_->betUnits().itemText(index)); });
    connect(&options_->volume(), &QSlider::valueChanged, this, &TableGame::moveVolumeSlider);
    connect(&options_->backgroundSounds(), &QCheckBox::toggled, this, &TableGame::switchBackgroundSounds);
    connect(&options_->roomNames(), &QComboBox::activated, this, &TableGame::chooseRoomAt);
}

// The start-up's part: the rooms, the volume and the previews; the boxes
// take the stored switches without a word or a write.
void TableGame::setUpOptionsPanel() {
    for (std::size_t i = 0; i < roomChooser_.fileNames.size(); ++i) {
        options_->roomFiles().addItem(QString::fromStdString(roomChooser_.fileNames[i]));
        options_->roomNames().addItem(QString::fromStdString(roomChooser_.displayNames[i]));
    }
    options_->roomNames().setCurrentIndex(-1);
    options_->volume().setEnabled(sound_.volumeControlAvailable());
    showVolumeOnSlider(sound_.applyGameVolume(settings_.gameVolume));
    for (int i = 0; i < OptionsPanel::dicePreviewCount; ++i)
        options_->dicePreview(i).setPictureFromFile(tablePicturePath(
            diceFacePicture(DiceFaceSet::medium, i >= 2, previewFaces[static_cast<std::size_t>(i)])));
    for (SpokenOption option : spokenOptions)
        setQuietly(spokenOptionBox(option), spokenOptionChecked(settings_, option));
    setQuietly(options_->betActionLegend(), showBetActions_);
    setQuietly(options_->backgroundSounds(), settings_.backgroundSoundsOn);
    showBackgroundChoice();
}

void TableGame::openOptionsPanel() {
    window_.takeBackYesNo();
    sound_.playSoundEffect(SoundEffect::min);
    betMenu_->clearChosenRow();
    characters_->hideCharacter(firstSeatSlot);
    // Boxes set to the flags run their handlers, which say nothing meanwhile.
    confirmationsSilenced_ = true;
    options_->diceColour(view_->redDice() ? 1 : 0).setChecked(true);
    for (SpokenOption option : spokenOptions) spokenOptionBox(option).setChecked(spokenOptionChecked(settings_, option));
    options_->betActionLegend().setChecked(showBetActions_);
    setQuietly(options_->moneyManagerOff(), money_.skipMoneyManager);
    setQuietly(options_->keepResolution(), settings_.keepScreenResolution);
    setQuietly(options_->quickRolls(), settings_.quickRolls);
    showLessonChooser(false);
    const QRect menu = window_.betMenu().geometry();
    options_->move(menu.left(), menu.bottom() + 1);
    options_->show();
    options_->raise();
    fillOddsAndUnitChoosers();
    confirmationsSilenced_ = false;
    setQuietly(options_->backgroundSounds(), settings_.backgroundSoundsOn);
    showBackgroundChoice();
}

void TableGame::fillOddsAndUnitChoosers() {
    QComboBox& odds = options_->gameOdds();
    const QSignalBlocker quiet(&odds);
    odds.clear();
    odds.addItems({QStringLiteral("1x"), QStringLiteral("2x")});
    odds.setCurrentIndex(-1);
    options_->gameOddsShown().setText(QString::number(betMenu_->gameOdds()) + u'x');
    QComboBox& units = options_->betUnits();
    const QSignalBlocker quietUnits(&units);
    units.clear();
    for (const std::string& entry : betUnitEntries()) units.addItem(QString::fromStdString(entry));
    units.setCurrentText(betMenu_->betUnitText());
}

void TableGame::showBackgroundChoice() {
    const int chosen = settings_.backgroundIntensity == 2 ? 1 : 0;
    setQuietly(options_->backgroundIntensity(chosen), true);
    for (int i = 0; i < 2; ++i) options_->backgroundIntensity(i).setEnabled(settings_.backgroundSoundsOn);
}

void TableGame::closeOptionsPanel() {
    options_->hide();
    characters_->showCharacter(firstSeatSlot);
}

void TableGame::pressOptionsClose() {
    characters_->showCharacter(firstSeatSlot);
    sound_.playSoundEffect(SoundEffect::min);
    options_->hide();
    table_->layout.bigDiceFaces = {0, 0};
    view_->refresh(*table_);
}

void TableGame::switchSpoken(SpokenOption option, bool checked) {
    switchSpokenOption(settings_, option, checked, confirmationsSilenced_, *characters_, *settingsStore_);
    if (option == SpokenOption::characterComments) characters_->setCharacterComments(settings_.characterCommentsOn);
    if (option == SpokenOption::playerThoughts) setThoughtsSuspended(!settings_.playerThoughtsOn);
}

void TableGame::switchLegend(bool shown) {
    showBetActions_ = shown;
    window_.legend().setVisible(shown);
    if (shown) window_.legend().raise();
    window_.showTable(*table_);
    writeSwitch(*settingsStore_, setting::showBetActions, shown);
}

// The screen is measured and scaled before the window exists: the switch
// counts from the next start.
void TableGame::switchKeepResolution(bool keep) {
    settings_.keepScreenResolution = keep;
    writeSwitch(*settingsStore_, setting::keepScreenResolution, keep);
}

// The roll reads the switch as it starts, so it counts from the next roll.
void TableGame::switchQuickRolls(bool quick) {
    settings_.quickRolls = quick;
    writeSwitch(*settingsStore_, setting::quickRolls, quick);
}

void TableGame::chooseDiceColour(int index) {
    sound_.playSoundEffect(SoundEffect::select);
    view_->setRedDice(index == 1);
    recorder_.redDice = index == 1;
}

void TableGame::moveVolumeSlider(int position) {
    settings_.gameVolume = volumeForSliderPosition(position);
    sound_.applyGameVolume(settings_.gameVolume);
    speech_.setGameVolume(sound_.outputVolume());
}

void TableGame::showVolumeOnSlider(std::optional<int> position) {
    if (!position) return;
    const QSignalBlocker quiet(&options_->volume());
    options_->volume().setValue(*position);
}

void TableGame::switchBackgroundSounds(bool on) {
    settings_.backgroundSoundsOn = on;
    for (int i = 0; i < 2; ++i) options_->backgroundIntensity(i).setEnabled(on);
    if (on) startBackgroundSound();
    else sound_.stopBackgroundSound();
    characters_->stopCharacter(dealerSlot);
    writeSwitch(*settingsStore_, setting::backgroundSounds, on);
}

void TableGame::chooseBackgroundIntensity(int index) {
    settings_.backgroundIntensity = index + 1;
    writeNumber(*settingsStore_, setting::backgroundSoundsIntensity, settings_.backgroundIntensity);
    if (options_->backgroundSounds().isChecked()) startBackgroundSound();
    else sound_.stopBackgroundSound();
}

void TableGame::chooseRoomAt(int position) {
    const std::optional<std::string> room = chooseRoom(roomChooser_, position, *settingsStore_);
    if (!room) return;
    if (window_.results().isVisible()) window_.smallTableSign().hide();
    rooms_.current = *room;
    table_->layout.hideMarkers();
    view_->refresh(*table_);
    showRoom();
}

// The help opens beside the table, which waits under "Click OK to resume
// the game." until that OK, Roll Dice, a menu row or "Game Options" ends the pause.
void TableGame::pauseForHelp() { startFlow(helpPause()); }

Task<> TableGame::helpPause() {
    window_.clearYesNoAnswer();
    const std::array<Button3D*, 6> paused{&options_->gameLessons(), &window_.statistics().bankRoll(),
                                          &window_.betMenu().rollDice(), &window_.betMenu().options(),
                                          &window_.betMenu().wayButton(1), &window_.betMenu().wayButton(2)};
    for (Button3D* button : paused) button->setEnabled(false);
    characters_->hideCharacter(everySlot);
    if (help_ == nullptr) help_ = new HelpWindow(&window_);
    help_->showHowToPlay();
    window_.lendYesNo(QString::fromLatin1(helpPauseText));
    co_await window_.yesNoGivenBack();
    for (Button3D* button : paused) button->setEnabled(true);
    window_.clearYesNoAnswer();
    for (int slot = firstSeatSlot; slot <= stickmanSlot; ++slot) characters_->showCharacter(slot);
}

void TableGame::showAbout() {
    auto* about = new AboutBox(&window_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

// LessonHost: the chooser stands in the options panel.
void TableGame::showLessonChooser(bool visible) {
    if (!visible) {
        options_->lessonChooser().hide();
        options_->clearLessonChoice();
        return;
    }
    options_->lessonChooser().show();
    options_->lessonChooser().raise();
}

}  // namespace rollwell
