// The options' wiring: what the "Game Options" panel's switches change in
// the other parts of the game.
#include "table/qt/table_game.h"

#include "bets/qt/bet_menu_panel.h"
#include "kit/qt/asset_folders.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/picture_holder.h"
#include "money/qt/money_manager_panel.h"
#include "settings/qt/options_controller.h"
#include "table/qt/background_sound.h"
#include "table/qt/help_pause.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "table/qt/table_change.h"
#include "table/qt/table_view/picture_names.h"

namespace rollwell {

namespace {
// The faces the dice colour previews show: two blue dice, then two red.
constexpr std::array<int, OptionsPanel::dicePreviewCount> previewFaces{5, 2, 6, 3};
}  // namespace

// The options button takes back any yes/no question, clears the bet menu's chosen row and hides
// the first seat's character. It then opens the panel one pixel below the menu, since
// QRect::bottom is the last row inside the rect.
void TableGame::connectOptions() {
    OptionsController& o = *options_;
    connect(&window_.betMenu().options(), &Button3D::clicked, this, [this] {
        window_.takeBackYesNo();
        betMenu_->clearChosenRow();
        characters_->hideCharacter(firstSeatSlot);
        const QRect menu = window_.betMenu().geometry();
        options_->open(QPoint(menu.left(), menu.bottom() + 1));
    });
    // Closing the panel brings that character back and sets the big dice faces to {0, 0} before
    // redrawing the table.
    connect(&o, &OptionsController::closedByPlayer, this, [this] {
        characters_->showCharacter(firstSeatSlot);
        table_->layout.bigDiceFaces = {0, 0};
        screen_->tableChanged();
    });
    connect(&o, &OptionsController::commentsSwitched, characters_.get(), &TableCharacters::setCharacterComments);
    // The switch tells whether thoughts are on, and the lesson stage takes the opposite as
    // suspended.
    connect(&o, &OptionsController::thoughtsSwitched, this, [this](bool on) { lessonStage_->setThoughtsSuspended(!on); });
    connect(&o, &OptionsController::legendSwitched, this, [this](bool shown) {
        window_.legend().setVisible(shown);
        if (shown) window_.legend().raise();
    });
    connect(&o, &OptionsController::moneyManagerSkipSwitched, this,
            [this](bool skipped) { player_->moneyPanel().skipBox().setChecked(skipped); });
    connect(&o, &OptionsController::backgroundSoundsSwitched, this, [this](bool on) {
        if (on) startBackgroundSound(settings_, money_, sound_);
        else sound_.stopBackgroundSound();
    });
    connect(&o, &OptionsController::volumeChanged, this, [this] { speech_.setGameVolume(sound_.outputVolume()); });
    // The colour goes to the view for drawing and to the recorder as well.
    connect(&o, &OptionsController::diceColourChosen, this, [this](bool red) {
        view_->setRedDice(red);
        recorder_.redDice = red;
    });
    connect(&o, &OptionsController::gameOddsChosen, betMenu_.get(), &BetMenuController::chooseGameOdds);
    connect(&o, &OptionsController::tableChosen, this, [this](TableKind kind) { tableChange_->choose(kind); });
    connect(&o, &OptionsController::betUnitChosen, betMenu_.get(), &BetMenuController::chooseBetUnitText);
    // A room change hides the small sign while results are showing, hides the markers, redraws and
    // applies the new room.
    connect(&o, &OptionsController::roomChosen, this, [this](const std::string& room) {
        if (window_.results().isVisible()) window_.smallTableSign().hide();
        rooms_.current = room;
        table_->layout.hideMarkers();
        screen_->tableChanged();
        showRoom();
    });
    connect(&o, &OptionsController::lessonChooserAsked, this, [this](bool open) {
        if (open) lessonStage_->lessons().openLessonChooser();
        else lessonStage_->lessons().closeLessonChooser();
    });
    connect(&o, &OptionsController::lessonChosen, this, [this](int lesson) { lessonStage_->lessons().runLesson(lesson); });
    BetMenuPanel& menu = window_.betMenu();
    // The help pause is given the panel's lessons button, the bank roll and the bet menu's roll,
    // options and two way buttons.
    helpPause_ = new HelpPause(window_, *characters_,
                               {&o.panel().gameLessons(), &window_.statistics().bankRoll(), &menu.rollDice(),
                                &menu.options(), &menu.wayButton(1), &menu.wayButton(2)});
    connect(&o, &OptionsController::helpAsked, helpPause_, &HelpPause::pauseForHelp);
    connect(&o, &OptionsController::aboutAsked, helpPause_, &HelpPause::showAbout);
}

void TableGame::setUpOptions() {
    // Previews 0 and 1 are blue and 2 and 3 red (i >= 2), taking faces 5, 2, 6, 3 in order; e.g. i
    // = 2 gives a red six.
    std::array<QString, OptionsPanel::dicePreviewCount> previews;
    for (int i = 0; i < OptionsPanel::dicePreviewCount; ++i)
        previews[static_cast<std::size_t>(i)] = tablePicturePath(
            diceFacePicture(DiceFaceSet::medium, i >= 2, previewFaces[static_cast<std::size_t>(i)]));
    options_->setUp(roomChooser_, previews);
}

}  // namespace rollwell
