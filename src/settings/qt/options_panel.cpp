/*
 * Builds the options panel's widget tree once, with every control at a fixed pixel place, and
 * exposes the controls through accessors for the controller. The constructor lays out the header
 * and then each section from top to bottom. It names every control through gameName so the control
 * can be found by its object name, and it gives most controls accessible names or descriptions.
 * The panel starts hidden.
 */
#include "settings/qt/options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>

#include "kit/qt/kept_on_top.h"
#include "kit/qt/key_actions.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "settings/qt/option_control_names.h"

namespace rollwell {

namespace {

// Groups sit at x 4 with this width, which leaves a 4-pixel margin on each side.
constexpr int inner = OptionsPanel::size.width() - 8;
// The section tops stack the groups with small gaps: switches from 100 to 278, odds from 281 to
// 363, sound from 365 to 465, and rooms from 467 to 517.
constexpr int diceTop = 54;
constexpr int miscTop = 100;
constexpr int oddsTop = 281;
constexpr int soundTop = 365;
constexpr int roomsTop = 467;
// The captions' column; the values and the table chooser line up right of it.
constexpr int valueLeft = 100;
// The volume slider runs from 1 to 32, and a page step moves it by 10.
constexpr int volumeSteps = 32;
constexpr int volumeLargeStep = 10;

Panel3D* addGroup(QWidget* panel, const QString& name, const QRect& place) {
    auto* group = new Panel3D(name, panel);
    group->setGeometry(place);
    return group;
}

// The prompt is what the chooser shows while its current index is -1.
QComboBox* addChooser(QWidget* panel, const QString& name, const QString& prompt, const QRect& place) {
    auto* chooser = new QComboBox(panel);
    chooser->setObjectName(name);
    chooser->setGeometry(place);
    chooser->setFont(tableFont(11));
    chooser->setPlaceholderText(prompt);
    return chooser;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* parent) : Panel3D(gameName(optionNames::optionsPanel), parent) {
    resize(size);
    // The lessons chosen here are said while it is open: the dealer's words stay off it.
    // Over the name tags and the figures, and clear of the balloons.
    keepOnTop(*this);
    // The heading stops 28 short of the inner width, so the "X" button at inner - 20 does not
    // overlap it.
    addHeading(this, gameName(optionNames::heading), "Game Options", QRect(4, 4, inner - 28, 20));
    close_ = addButton(this, gameName(optionNames::close), "X", QRect(inner - 20, 4, 24, 22));
    closeKey_ = addKeyAction(*this, {Qt::Key_Escape});
    help_ = addButton(this, gameName(optionNames::help), "Help", QRect(8, 28, 96, 22));
    about_ = addButton(this, gameName(optionNames::about), "About", QRect(110, 28, 96, 22));
    close_->setAccessibleName(QStringLiteral("Close Game Options"));
    close_->setAccessibleDescription(QStringLiteral("Closes the options. Esc does the same."));
    help_->setAccessibleDescription(QStringLiteral("Opens the game's manual; the game waits until you click OK."));
    about_->setAccessibleDescription(QStringLiteral("Shows the game's version, licence and credits."));
    // Each section builds its own group and fills the member pointers that the accessors return.
    addDiceChoice();
    addMiscOptions();
    addGameOdds();
    addSound();
    addRooms();
    // The panel stays hidden until the controller's open shows it.
    hide();
}

// An exclusive group always keeps one button checked, so exclusivity is switched off to clear them
// all and then back on. lessons_ must already have been filled by addLessonChooser.
void OptionsPanel::clearLessonChoice() {
    QButtonGroup* group = lessons_.front()->group();
    group->setExclusive(false);
    for (QRadioButton* lesson : lessons_) lesson->setChecked(false);
    group->setExclusive(true);
}

void OptionsPanel::addDiceChoice() {
    diceColours_[0] =
        addOptionButton(this, gameName(optionNames::diceColours, 0), "Blue Dice", QRect(8, diceTop, 100, 20));
    diceColours_[1] =
        addOptionButton(this, gameName(optionNames::diceColours, 1), "Red Dice", QRect(8, diceTop + 22, 100, 20));
    for (QRadioButton* colour : diceColours_)
        colour->setAccessibleDescription(
            QStringLiteral("The colour of the dice on the table and in the roll history."));
    for (int i = 0; i < dicePreviewCount; ++i) {
        auto* preview = new PictureHolder(gameName(optionNames::dicePreviews, i), this);
        // Previews are 38 apart, with an extra 10 between the two pairs: x 112, 150, 198 and 236.
        preview->move(112 + i * 38 + (i >= 2 ? 10 : 0), diceTop + 8);
        dicePreviews_[static_cast<std::size_t>(i)] = preview;
    }
}

void OptionsPanel::addMiscOptions() {
    Panel3D* misc = addGroup(this, gameName(optionNames::switches), QRect(4, miscTop, inner, 178));
    const auto box = [misc](const char* name, const char* caption, int row, const char* description) {
        // Rows are 19 high from y 4, so row 7 (Quick Rolls) ends at 156, where the Game Lessons
        // button starts.
        QCheckBox* made = addCheckBox(misc, gameName(name), caption, QRect(6, 4 + row * 19, misc->width() - 12, 19));
        made->setAccessibleDescription(QString::fromUtf8(description));
        return made;
    };
    betWarning_ = box(optionNames::betWarning, "Bet Warning", 0,
                      "When ticked, the dealer asks before a roll with no bets on the table.");
    dealerResults_ = box(optionNames::dealerResults, "Verbal Roll Results", 1,
                         "When ticked, the dealer says how your bets did after each roll.");
    legend_ = box(optionNames::legend, "Bet Action / Chip Legend", 2,
                  "Shows the legend of bet markers and chips, and which bets are on or off.");
    comments_ = box(optionNames::comments, "Character Comments", 3, "When ticked, the players talk before they throw.");
    thoughts_ = box(optionNames::thoughts, "Character Thoughts ", 4,
                    "When ticked, the players show their thoughts in balloons.");
    moneyManagerOff_ = box(optionNames::moneyManagerOff, "Deactivate  Money Manager", 5,
                           "When ticked, games never end by the win goal or the loss limit.");
    keepResolution_ = box(optionNames::keepResolution, "Keep my screen's resolution", 6,
                          "From the next start: the screen is never switched, and the table is enlarged by the "
                          "largest whole factor that fits it.");
    // The tooltip shows the same text as the accessible description.
    keepResolution_->setToolTip(keepResolution_->accessibleDescription());
    quickRolls_ = box(optionNames::quickRolls, "Quick Rolls", 7,
                      "The dice land at once and the dealer calls the total only: the next roll is ready sooner.");
    quickRolls_->setToolTip(quickRolls_->accessibleDescription());
    // The button sits below the eight boxes at y 156; the controller turns its click into
    // lessonChooserAsked(true).
    gameLessons_ = addButton(misc, gameName(optionNames::gameLessons), "Game Lessons", QRect(6, 156, 150, 20));
    gameLessons_->setAccessibleDescription(QStringLiteral("Opens the list of lessons."));
    addLessonChooser(misc);
}

// The chooser opens over the switches when "Game Lessons" is pressed.
void OptionsPanel::addLessonChooser(QWidget* misc) {
    // The chooser is a group inside the switches group, 2 pixels in from its edges, so when shown
    // it covers every box and the Game Lessons button.
    lessonChooser_ = addGroup(misc, gameName(optionNames::lessonChooser), QRect(2, 2, misc->width() - 4, 174));
    lessonChooser_->setFaceColour(QColor(24, 60, 40));
    addCaption(lessonChooser_, QString(), "Choose a lesson", QRect(8, 4, 150, 20));
    hideLessons_ = addButton(lessonChooser_, gameName(optionNames::hideLessons), "X",
                             QRect(lessonChooser_->width() - 28, 4, 24, 22));
    hideLessons_->setAccessibleName(QStringLiteral("Close the lessons"));
    hideLessons_->setAccessibleDescription(QStringLiteral("Closes the list of lessons."));
    // The group makes the lesson buttons exclusive and gives each one its index as its id.
    auto* group = new QButtonGroup(lessonChooser_);
    const std::array<const char*, lessonCount> captions{"Placing a Bet", "Game Stats ", "The Game Basics",
                                                        "Right and Wrong Way Bets", "Money Manager"};
    // Lesson rows are 27 apart from y 30, so the fifth ends at 160, inside the chooser's 174.
    for (int i = 0; i < lessonCount; ++i) {
        QRadioButton* lesson = addOptionButton(lessonChooser_, gameName(optionNames::lessons, i),
                                               captions[static_cast<std::size_t>(i)],
                                               QRect(8, 30 + i * 27, lessonChooser_->width() - 12, 22));
        lesson->setAccessibleDescription(QStringLiteral("Starts this lesson."));
        group->addButton(lesson, i);
        lessons_[static_cast<std::size_t>(i)] = lesson;
    }
    // Stays hidden until showLessonChooser(true) shows it.
    lessonChooser_->hide();
}

// The table first: the odds it offers follow from it.
void OptionsPanel::addGameOdds() {
    Panel3D* odds = addGroup(this, gameName(optionNames::oddsAndUnits), QRect(4, oddsTop, inner, 82));
    // Each value row pairs a caption at x 8 with its control at valueLeft: the table at y 3 and
    // the shown odds at y 30.
    addCaption(odds, QString(), "Table", QRect(8, 5, 86, 20));
    // The table chooser spans from valueLeft to 8 short of the group's right edge.
    table_ = addChooser(odds, gameName(optionNames::table), QString(), QRect(valueLeft, 3, inner - valueLeft - 8, 24));
    table_->setAccessibleName(QStringLiteral("Table"));
    table_->setAccessibleDescription(
        QStringLiteral("The rules the table plays: at once with no bets down, else from the next game."));
    table_->setToolTip(table_->accessibleDescription());
    addCaption(odds, QString(), "Game Odds", QRect(8, 31, 86, 20));
    gameOddsShown_ = addFigureCell(odds, gameName(optionNames::gameOddsShown), QRect(valueLeft, 30, 56, 22));
    // The odds and bet-unit choosers share this place; the bet-unit one is hidden, so only the
    // odds chooser is seen.
    const QRect chooserPlace(8, 54, inner - 16, 24);
    gameOdds_ = addChooser(odds, gameName(optionNames::gameOdds), "Set game odds here >", chooserPlace);
    gameOdds_->setAccessibleName(QStringLiteral("Game Odds"));
    gameOdds_->setAccessibleDescription(QStringLiteral("How many times your line bet the free odds may be."));
    // The unit's twin of the amount panel's chooser; the unit is set there.
    betUnits_ = addChooser(odds, gameName(optionNames::betUnits), QString(), chooserPlace);
    betUnits_->setAccessibleName(QStringLiteral("Bet Units"));
    betUnits_->hide();
}

void OptionsPanel::addSound() {
    Panel3D* sound = addGroup(this, gameName(optionNames::sound), QRect(4, soundTop, inner, 100));
    addCaption(sound, QString(), "Game Volume", QRect(8, 3, 120, 18));
    addCaption(sound, QString(), "Lower", QRect(8, 23, 46, 18));
    volume_ = new QSlider(Qt::Horizontal, sound);
    volume_->setObjectName(gameName(optionNames::volume));
    volume_->setAccessibleName(QStringLiteral("Game Volume"));
    volume_->setAccessibleDescription(QStringLiteral("The game's volume, from Lower to Higher."));
    // The slider fills the gap between the "Lower" caption, which ends at 54, and the "Higher"
    // caption at inner - 54, with 4 pixels to spare.
    volume_->setGeometry(54, 21, inner - 112, 22);
    volume_->setRange(1, volumeSteps);
    volume_->setPageStep(volumeLargeStep);
    addCaption(sound, QString(), "Higher", QRect(inner - 54, 23, 50, 18));
    backgroundSounds_ =
        addCheckBox(sound, gameName(optionNames::backgroundSounds), "Background Sounds", QRect(8, 43, 200, 20));
    // The two intensity buttons are indented under the Background Sounds box they depend on.
    intensities_[0] = addOptionButton(sound, gameName(optionNames::backgroundIntensities, 0), "Quieter Background",
                                      QRect(28, 62, 200, 18));
    intensities_[1] = addOptionButton(sound, gameName(optionNames::backgroundIntensities, 1), "Louder Background",
                                      QRect(28, 80, 200, 18));
    backgroundSounds_->setAccessibleDescription(QStringLiteral("The murmur of the room while you play."));
    for (QRadioButton* intensity : intensities_)
        intensity->setAccessibleDescription(QStringLiteral("How loud the room's murmur is."));
}

void OptionsPanel::addRooms() {
    // The rooms group is 50 high, enough for its caption and one chooser at y 21.
    Panel3D* rooms = addGroup(this, gameName(optionNames::rooms), QRect(4, roomsTop, inner, 50));
    addCaption(rooms, QString(), "Game Rooms", QRect(8, 2, 120, 18));
    const QRect chooserPlace(8, 21, inner - 16, 24);
    roomNames_ = addChooser(rooms, gameName(optionNames::roomNames), "Click here for Game Rooms >", chooserPlace);
    roomNames_->setAccessibleName(QStringLiteral("Game Rooms"));
    roomNames_->setAccessibleDescription(QStringLiteral("Moves the table to the room you pick."));
    // The file list shares the names chooser's place and stays hidden; it holds the room files at
    // the same indexes as the names.
    roomFiles_ = addChooser(rooms, gameName(optionNames::roomFiles), QString(), chooserPlace);
    roomFiles_->setAccessibleName(QStringLiteral("Game room files"));
    roomFiles_->hide();
}

}  // namespace rollwell
