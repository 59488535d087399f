/*
 * Checks that TableView turns a TableState into pictures: chips, win and loss piles, the puck and
 * the dice, each a PictureHolder found by name and compared pixel for pixel with its file beside
 * the game. Each test changes the state's layout and then calls refresh, so the view shows only
 * what the last refresh saw. The dice throw runs as a flow under GameClock::VirtualTime and is
 * finished by GameRun::settle. The throw tests rebuild the plan with a second random source on the
 * same seed, which gives the frames and places the view must show. A last test gives the view a
 * folder with no pictures and checks that it still runs the throw and plays its sound.
 */
#include "table/qt/table_view/table_view.h"

#include "engine/sound_effects.h"

#include <QElapsedTimer>
#include <QMoveEvent>
#include <QPushButton>

#include <vector>

#include <gtest/gtest.h>

#include "assets/qt/asset_folders.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "table/dice_throw.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "kit/qt/widgets/picture_holder.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

// Keeps every effect in the order asked for, so a test can compare the whole list; nothing is
// heard.
class RecordedSounds final : public SoundEffectPlayer {
public:
    std::vector<SoundEffect> played;
    void playSoundEffect(SoundEffect effect) override { played.push_back(effect); }
};

// A loaded file and a holder's picture may come in different pixel formats; converting both to one
// format makes equality a test of the pixels alone.
QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// A missing file gives a null image, which expectShows asserts against before it compares
// anything.
QImage pictureFile(const QString& name) {
    return comparable(QImage(testing::besideTheGame("pictures/" + name)));
}

// The table window with the view over it, shown offscreen.
class TableViewTest : public ::testing::Test {
protected:
    // Shared by the view's random source and the sameRandom copies in the throw tests;
    // planDiceThrow only repeats the view's plan if both sources start from this seed.
    static constexpr std::uint64_t seed = 41;

    // The window must be shown for any child picture to report isVisible() as true; 1024 by 768
    // holds every place used below.
    TableViewTest() {
        window.resize(1024, 768);
        window.show();
    }

    // On an unknown name it records a failure and hands back noSuchPicture, so the test runs on
    // without a null dereference.
    PictureHolder& picture(const QString& name) {
        auto* holder = view.findChild<PictureHolder*>(name);
        if (holder == nullptr) ADD_FAILURE() << "no picture " << name.toStdString();
        return holder != nullptr ? *holder : noSuchPicture;
    }

    // The holder's top-left corner must sit on the model's place. ASSERT_FALSE ends only this
    // helper when the file is missing, and the other checks in the test still run.
    void expectShows(const QString& name, const QString& file, Point place) {
        SCOPED_TRACE(name.toStdString());
        PictureHolder& holder = picture(name);
        EXPECT_TRUE(holder.isVisible());
        EXPECT_EQ(holder.pos(), QPoint(place.x, place.y));
        ASSERT_FALSE(pictureFile(file).isNull()) << file.toStdString();
        EXPECT_EQ(comparable(holder.picture().toImage()), pictureFile(file)) << "expected " << file.toStdString();
    }

    QWidget window;
    // Has no parent and is never shown, so it reads as hidden wherever picture() falls back to it.
    PictureHolder noSuchPicture{"noSuchPicture", nullptr};
    SeededRandom random{seed};
    RecordedSounds sounds;
    // Members are built in declaration order, so window, random and sounds exist before the view
    // takes them.
    TableView view{&window, random, sounds, testing::besideTheGame("pictures")};
    TableState state;
};

// Chips of every kind, from several seats, must each land at the place the model gives.
TEST_F(TableViewTest, ChipsShowTheirKindInTheSeatsColourAtTheModelsPlaces) {
    struct Case {
        int seat;
        int chipId;
        ChipKind kind;
        Point place;
        const char* file;
    };
    const Case cases[] = {
        {1, 0, ChipKind::seatChip, {279, 572}, "chip_seat_1.png"},
        {4, 33, ChipKind::seatChip, {700, 578}, "chip_seat_4.png"},
        {6, 35, ChipKind::seatChip, {315, 540}, "chip_seat_6.png"},
        {3, 9, ChipKind::placeMarker, {595, 528}, "place_marker.png"},
        {3, 14, ChipKind::buyMarker, {575, 528}, "buy_marker.png"},
        {2, 4, ChipKind::oddsChip, {381, 528}, "odds_chip.png"},
        {5, 50, ChipKind::layMarker, {685, 515}, "lay_marker.png"},
    };
    // Each seat has its own holder for every chip id; the name comes from chipPile(seat, id).
    for (const Case& c : cases) state.layout.showChip(seatOfNumber(c.seat), c.place, c.kind, c.chipId);
    view.refresh(state);

    for (const Case& c : cases) expectShows(tableNames::chipPile(c.seat, c.chipId), c.file, c.place);
    // Counting over every seat and every id shows that no holder outside the cases was lit.
    int chipsShown = 0;
    for (int seat = 1; seat <= seatCount; ++seat)
        for (int id = 0; id < chipCount; ++id) chipsShown += picture(tableNames::chipPile(seat, id)).isVisible();
    EXPECT_EQ(chipsShown, static_cast<int>(std::size(cases)));
}

// The names checked below show comeBox mapping to pile 1, place + 3 to pile 11 and rightOdds + 4
// to pile 6.
TEST_F(TableViewTest, ChipsLeaveAndMoveWithTheModel) {
    state.layout.showChip(seatOfNumber(2), chipPlace(seatOfNumber(2), 1), ChipKind::seatChip, slot::comeBox);
    state.layout.showChip(seatOfNumber(2), {401, 528}, ChipKind::placeMarker, slot::place + 3);
    view.refresh(state);

    // Hiding a chip and removing its bet must both leave its holder hidden after the next refresh.
    state.layout.hideChip(seatOfNumber(2), slot::comeBox);
    state.layout.showChip(seatOfNumber(2), {421, 523}, ChipKind::seatChip, slot::rightOdds + 4);
    state.layout.removeChip(seatOfNumber(2), slot::place + 3);
    view.refresh(state);
    EXPECT_FALSE(picture(tableNames::chipPile(2, 1)).isVisible());
    EXPECT_FALSE(picture(tableNames::chipPile(2, 11)).isVisible());
    expectShows(tableNames::chipPile(2, 6), "chip_seat_2.png", {421, 523});

    // A chip id reused by a bet of another kind takes that kind's picture.
    state.layout.showChip(seatOfNumber(2), {421, 528}, ChipKind::oddsChip, slot::rightOdds + 4);
    view.refresh(state);
    expectShows(tableNames::chipPile(2, 6), "odds_chip.png", {421, 528});

    // One call clears every seat's chips, including the odds chip shown just above.
    state.layout.hideAllChips();
    view.refresh(state);
    EXPECT_FALSE(picture(tableNames::chipPile(2, 6)).isVisible());
}

// Seat 2 wins while seats 4 and 6 lose. Each of the 12 primary and 12 alternate markers is then
// checked against the model: a pile in its seat's colour at the model's place when shown, hidden
// otherwise.
TEST_F(TableViewTest, WinAndLossPilesFollowTheModel) {
    state.layout.showWinMarkers(seatOfNumber(2));
    state.layout.showLossMarkers(seatOfNumber(4), 2);
    state.layout.showLossMarkers(seatOfNumber(6), 1);
    view.refresh(state);
    for (int i = 1; i <= 12; ++i) {
        for (bool primary : {true, false}) {
            const WinLossMarker& m = primary ? state.layout.primaryMarker(i) : state.layout.alternateMarker(i);
            const QString name = gameName(primary ? tableNames::winMarkers : tableNames::alternateWinMarkers, i);
            if (m.shown)
                expectShows(name, QString("chip_pile_seat_%1.png").arg(seatNumber(m.seatPicture)), m.place);
            else
                EXPECT_FALSE(picture(name).isVisible()) << name.toStdString();
        }
    }
    // These two markers must be among those lit, so the loop above cannot pass with every marker
    // hidden.
    EXPECT_TRUE(picture(gameName(tableNames::alternateWinMarkers, 11)).isVisible());
    EXPECT_TRUE(picture(gameName(tableNames::winMarkers, 2)).isVisible());

    state.layout.hideMarkers();
    view.refresh(state);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(picture(gameName(tableNames::winMarkers, i)).isVisible()) << i;
        EXPECT_FALSE(picture(gameName(tableNames::alternateWinMarkers, i)).isVisible()) << i;
    }
}

// At rest only the off puck shows, at {315, 510}.
TEST_F(TableViewTest, ThePuckShowsOffAtRestOrOnOverThePoint) {
    view.refresh(state);
    expectShows(tableNames::puckOff, "puck_off.png", {315, 510});
    EXPECT_FALSE(picture(tableNames::puckOn).isVisible());

    // Over point index n the on puck's left edge is 338 + 20n, so n = 3 puts it at 398, always at
    // top 508.
    const int lefts[] = {338, 358, 378, 398, 418, 438};
    for (int n = 0; n < 6; ++n) {
        state.layout.puck = Puck{true, n};
        view.refresh(state);
        expectShows(tableNames::puckOn, "puck_on.png", {lefts[n], 508});
        EXPECT_FALSE(picture(tableNames::puckOff).isVisible());
    }

    state.layout.puck = Puck{};
    view.refresh(state);
    EXPECT_TRUE(picture(tableNames::puckOff).isVisible());
    EXPECT_FALSE(picture(tableNames::puckOn).isVisible());
}

// The big dice's colour follows setRedDice, and faces of 0 hide both dice.
TEST_F(TableViewTest, BigDiceShowTheModelsFacesInTheChosenColour) {
    state.layout.bigDiceFaces = {3, 5};
    view.refresh(state);
    expectShows(tableNames::bigDie1, "dice_big_blue_3.png", bigDicePlaces[0]);
    expectShows(tableNames::bigDie2, "dice_big_blue_5.png", bigDicePlaces[1]);

    view.setRedDice(true);
    view.refresh(state);
    expectShows(tableNames::bigDie1, "dice_big_red_3.png", bigDicePlaces[0]);
    expectShows(tableNames::bigDie2, "dice_big_red_5.png", bigDicePlaces[1]);

    state.layout.bigDiceFaces = {0, 0};
    view.refresh(state);
    EXPECT_FALSE(picture(tableNames::bigDie1).isVisible());
    EXPECT_FALSE(picture(tableNames::bigDie2).isVisible());
}

// Index 0 of state.dice goes unused; the faces sit at 1 and 2, so {0, 2, 5} is thrown as {2, 5}.
TEST_F(TableViewTest, TheThrowPlaysOnTheGameClockAndEndsWithTheMediumFaces) {
    state.shooterSeat = 4;
    state.dice = {0, 2, 5};
    state.layout.bigDiceFaces = {6, 6};
    view.refresh(state);
    SeededRandom sameRandom(seed);
    const DiceThrow expected = planDiceThrow(4, {2, 5}, sameRandom);
    // The virtual clock must move on by exactly the sum of the frame waits.
    int waits = 0;
    for (const DiceFrame& f : expected.frames) waits += f.waitMilliseconds;

    // Declared before start is read, so start and the later reading come from the same virtual
    // clock.
    GameClock::VirtualTime virtualTime;
    const qint64 start = GameClock::now();
    QElapsedTimer real;
    real.start();
    startFlow(view.rollDiceAnimation(state));
    GameRun::settle();

    EXPECT_EQ(GameClock::now() - start, waits);
    // Real time spent under half the planned waits shows that the throw waited on virtual time,
    // not the wall clock.
    EXPECT_LT(real.elapsed(), waits / 2);
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::diceRoll});
    expectShows(tableNames::restingDie1, "dice_medium_blue_2.png", expected.finalPlaces[0]);
    expectShows(tableNames::restingDie2, "dice_medium_blue_5.png", expected.finalPlaces[1]);
    EXPECT_FALSE(picture(tableNames::rollingDie1).isVisible());
    EXPECT_FALSE(picture(tableNames::rollingDie2).isVisible());
    EXPECT_FALSE(picture(tableNames::bigDie1).isVisible());
    EXPECT_FALSE(picture(tableNames::bigDie2).isVisible());
    // The view clears the model's big faces at the end of the throw, not only its own pictures.
    EXPECT_EQ(state.layout.bigDiceFaces, (std::array<int, 2>{0, 0}));
}

// The rules place the dice by the sides the pictures are drawn at.
TEST_F(TableViewTest, TheDicePicturesAreAsBigAsTheRulesCountThem) {
    // Each set is paired with the side length the rules use to place its dice.
    const std::pair<const char*, int> sets[] = {{"medium", restingDieSize}, {"big", bigDieSize}};
    for (const auto& [set, side] : sets)
        for (const char* colour : {"blue", "red"})
            for (int face = 1; face <= 6; ++face) {
                const QString file = QStringLiteral("dice_%1_%2_%3.png").arg(set, colour).arg(face);
                EXPECT_EQ(pictureFile(file).size(), QSize(side, side)) << file.toStdString();
            }
}

// Once the big dice show, the dice that came to rest are the stickman's.
TEST_F(TableViewTest, TheBigDiceTakeTheRestingDicesPlace) {
    // After the throw the medium dice are resting; the refresh that shows the big faces must hide
    // them and the rolling dice too.
    state.shooterSeat = 3;
    state.dice = {0, 4, 2};
    GameClock::VirtualTime virtualTime;
    startFlow(view.rollDiceAnimation(state));
    GameRun::settle();
    ASSERT_TRUE(picture(tableNames::restingDie1).isVisible());
    state.layout.bigDiceFaces = {4, 2};
    view.refresh(state);
    for (const char* name :
         {tableNames::rollingDie1, tableNames::rollingDie2, tableNames::restingDie1, tableNames::restingDie2})
        EXPECT_FALSE(picture(name).isVisible()) << name;
    expectShows(tableNames::bigDie1, "dice_big_blue_4.png", bigDicePlaces[0]);
    expectShows(tableNames::bigDie2, "dice_big_blue_2.png", bigDicePlaces[1]);
}

// Keeps every place a picture is moved to while it shows.
class MoveRecorder final : public QObject {
public:
    std::vector<QPoint> places;

protected:
    // Returning false lets the move still reach the picture.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) places.push_back(static_cast<QMoveEvent*>(event)->pos());
        return false;
    }
};

TEST_F(TableViewTest, EveryFrameOfTheThrowIsShown) {
    state.shooterSeat = 1;
    state.dice = {0, 6, 6};
    SeededRandom sameRandom(seed);
    const DiceThrow expected = planDiceThrow(1, {6, 6}, sameRandom);
    std::array<MoveRecorder, 2> recorders;
    picture(tableNames::rollingDie1).installEventFilter(&recorders[0]);
    picture(tableNames::rollingDie2).installEventFilter(&recorders[1]);

    GameClock::VirtualTime virtualTime;
    startFlow(view.rollDiceAnimation(state));
    GameRun::settle();

    for (std::size_t die = 0; die < 2; ++die) {
        std::vector<QPoint> framePlaces;
        for (const DiceFrame& f : expected.frames) {
            const QPoint p(f.dice[die].place.x, f.dice[die].place.y);
            // A Move event comes only when the position changes, so repeated places in the plan
            // are merged into one before the comparison.
            if (framePlaces.empty() || framePlaces.back() != p) framePlaces.push_back(p);
        }
        EXPECT_EQ(recorders[die].places, framePlaces) << "die " << die + 1;
    }
}

// Shooters 2 and 5 get their own two places in front of them. The small faces match the thrown
// ones, and the big dice are hidden.
TEST_F(TableViewTest, DiceGoBackInFrontOfTheShooterWithTheirSmallFaces) {
    for (int shooter : {2, 5}) {
        SCOPED_TRACE(shooter);
        state.shooterSeat = shooter;
        state.dice = {0, 4, 1};
        state.layout.bigDiceFaces = {4, 1};
        view.refresh(state);
        view.placeDiceAtShooter(state);
        const std::array<Point, 2> places = diceBeforeShooter(shooter);
        expectShows(tableNames::rollingDie1, "dice_small_blue_4.png", places[0]);
        expectShows(tableNames::rollingDie2, "dice_small_blue_1.png", places[1]);
        EXPECT_FALSE(picture(tableNames::bigDie1).isVisible());
        EXPECT_FALSE(picture(tableNames::bigDie2).isVisible());
    }
}

// Once the view has placed dice at the shooter, the resting and rolling pictures both show;
// hideSmallDice must hide all four.
TEST_F(TableViewTest, TheDiceOfThePreviousRollLeaveTheTable) {
    state.dice = {0, 3, 3};
    GameClock::VirtualTime virtualTime;
    startFlow(view.rollDiceAnimation(state));
    GameRun::settle();
    view.placeDiceAtShooter(state);
    ASSERT_TRUE(picture(tableNames::restingDie1).isVisible());
    ASSERT_TRUE(picture(tableNames::rollingDie1).isVisible());
    view.hideSmallDice();
    for (const char* name :
         {tableNames::rollingDie1, tableNames::rollingDie2, tableNames::restingDie1, tableNames::restingDie2})
        EXPECT_FALSE(picture(name).isVisible()) << name;
}

// childAt(283, 576) falls on both the chip at {279, 572} and the button underneath. It must find
// the button, even though the view was raised above it.
TEST_F(TableViewTest, ClicksPassThroughThePictures) {
    auto* underneath = new QPushButton(&window);
    underneath->setGeometry(270, 560, 40, 30);
    underneath->show();
    view.raise();
    state.layout.showChip(seatOfNumber(1), {279, 572}, ChipKind::seatChip, slot::passLine);
    view.refresh(state);
    ASSERT_TRUE(picture(tableNames::chipPile(1, 0)).isVisible());
    EXPECT_EQ(window.childAt(283, 576), underneath);
}

// The view is given a folder that does not exist. Refresh and the throw still run, every holder is
// still built with a null picture, and the roll's sound still plays once.
TEST(TableViewWithoutPictures, TheGameGoesOnAndNothingIsDrawn) {
    QWidget window;
    window.resize(1024, 768);
    window.show();
    SeededRandom random(3);
    RecordedSounds sounds;
    TableView view(&window, random, sounds, "/nonexistent/pictures");
    TableState state;
    state.layout.showChip(seatOfNumber(3), {600, 540}, ChipKind::buyMarker, slot::buy);
    state.layout.bigDiceFaces = {1, 2};
    state.dice = {0, 1, 2};
    view.refresh(state);
    GameClock::VirtualTime virtualTime;
    startFlow(view.rollDiceAnimation(state));
    GameRun::settle();

    // The buy slot maps to pile 14, the same id as the buy marker case in the first test.
    auto* chip = view.findChild<PictureHolder*>(tableNames::chipPile(3, 14));
    auto* resting = view.findChild<PictureHolder*>(tableNames::restingDie1);
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(resting, nullptr);
    EXPECT_TRUE(chip->picture().isNull());
    EXPECT_TRUE(resting->picture().isNull());
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::diceRoll});
}

}  // namespace
}  // namespace rollwell
