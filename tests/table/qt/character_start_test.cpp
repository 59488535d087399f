/*
 * Checks how the game starts when its character files are missing, malformed or duplicated, when
 * the stored list of characters is damaged, and when the dealer and one seat's character are gone.
 * The fixture copies the shipped .acs files into a temporary game-files folder and points the game
 * at it. Each test then spoils that folder before start() builds a TableGame, with its settings in
 * a second temporary folder, and settles it. Message boxes either stay up for inspection or are
 * answered by a zero-interval timer that records their text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "assets/qt/asset_folders.h"
#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "kit/qt/asset_folders.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "signin/qt/sign_in_panel.h"
#include "support/given_dice.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "table/qt/table_control_names.h"

namespace rollwell {
namespace {

// The game started from a folder of its own files, where the test spoils
// the players folder first.
class CharactersAtStart : public ::testing::Test {
protected:
    // Copies are spoiled rather than the shipped files, so each test starts from the full set.
    CharactersAtStart() {
        QDir(gameFiles.path()).mkdir("players");
        const QDir shipped(testing::besideTheGame("players"));
        for (const QString& name : shipped.entryList({"*.acs"}, QDir::Files))
            QFile::copy(shipped.filePath(name), players().filePath(name));
        // Must come before start(); the destructor passes an empty string before gameFiles, a
        // member, is destroyed after it.
        useGameFilesFolder(gameFiles.path());
    }
    ~CharactersAtStart() override { useGameFilesFolder(QString()); }

    QDir players() const { return QDir(gameFiles.filePath("players")); }
    // Truncates, so a put file wholly replaces a shipped one of that name.
    void put(const QString& name, const QByteArray& text) {
        QFile file(players().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void start() {
        game = std::make_unique<TableGame>(GameSetup{.settingsFile = folder.filePath("settings.conf"),
                                                     .dataFolder = folder.filePath("Data"),
                                                     .seed = 7,
                                                     .dice = &dice});
        game->start();
        GameRun::settle();
    }
    // Every message box that shows, answered as it shows, so none can hold the test.
    void answerMessageBoxes() {
        // A zero-interval timer fires on every pass of the event loop and is never stopped.
        // Parenting it to watchOwner deletes it with the fixture.
        auto* watch = new QTimer(&watchOwner);
        QObject::connect(watch, &QTimer::timeout, watch, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box == nullptr || !box->isVisible()) continue;
                answered << box->text();
                // Rejected after its text is recorded, so a test can assert afterwards that
                // nothing showed.
                box->reject();
            }
        });
        watch->start(0);
    }
    bool signInShows() { return game->signIn().signInPanel().isVisible(); }

    // game is declared last, so it is destroyed first, while the dice and folders it uses still
    // exist.
    GameClock::VirtualTime virtualTime;
    QTemporaryDir gameFiles;
    QTemporaryDir folder;
    testing::GivenDice dice;
    QObject watchOwner;
    QStringList answered;
    std::unique_ptr<TableGame> game;
};

TEST_F(CharactersAtStart, FilesThatDoNotLoadAreNamedAndTheGameStartsWithTheOthers) {
    ASSERT_TRUE(players().remove("Hal1M.acs"));
    put("Mary2F.acs", "[appearance]\nhieght = 80\n");
    ASSERT_TRUE(QFile::copy(players().filePath("Jan6M.acs"), players().filePath("Hal1M - Copy.acs")));
    start();

    // The box is still up: it did not hold the start-up, which went on to the sign-in.
    const QList<QMessageBox*> boxes = game->window().findChildren<QMessageBox*>();
    // Exactly one box lists every failure rather than one box per file.
    ASSERT_EQ(boxes.size(), 1);
    const QMessageBox& box = *boxes.front();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.windowTitle(), "1 Rollwell Game");
    EXPECT_TRUE(box.text().contains("Hal1M.acs (it is not there)")) << box.text().toStdString();
    EXPECT_TRUE(box.text().contains("Mary2F.acs (line 2: unknown key \"hieght\")")) << box.text().toStdString();
    EXPECT_TRUE(box.text().contains(players().path())) << box.text().toStdString();
    EXPECT_FALSE(box.text().contains("Copy")) << box.text().toStdString();
    EXPECT_TRUE(signInShows());
    EXPECT_TRUE(game->window().isVisible());

    for (int slot = 1; slot <= characterSlotCount; ++slot) {
        const bool expected = slot != 1 && slot != 2 && slot != walkingDealerSlot;  // the walker handed over
        EXPECT_EQ(game->characters().character(slot) != nullptr, expected) << slot;
    }
    EXPECT_EQ(game->characters().displayName(1), "Hal");
}

// The stored list names Hal1M twice, once through a copy. The expected outcome is that the
// defaults load silently and every slot but the walking dealer's is filled.
TEST_F(CharactersAtStart, ADamagedCharacterSettingStartsTheDefaultCharactersWithoutAWord) {
    ASSERT_TRUE(QFile::copy(players().filePath("Hal1M.acs"), players().filePath("Hal1M - Copy.acs")));
    QSettings(folder.filePath("settings.conf"), QSettings::IniFormat)
        .setValue("Data/Characters Used", "Hal1M.acs | Hal1M - Copy.acs | Mary2F.acs");
    answerMessageBoxes();
    start();

    EXPECT_TRUE(answered.isEmpty()) << answered.join("\n").toStdString();
    EXPECT_TRUE(signInShows());
    for (int slot = 1; slot <= characterSlotCount; ++slot)
        EXPECT_EQ(game->characters().character(slot) != nullptr, slot != walkingDealerSlot) << slot;
}

TEST_F(CharactersAtStart, WithoutTheDealerAndASeatsCharacterTheGameStillPlays) {
    // Removes the dealer and the character of one seat.
    for (const char* gone : {"Dealer7M.acs", "Marvin3M.acs"}) ASSERT_TRUE(players().remove(gone));
    start();
    for (QMessageBox* box : game->window().findChildren<QMessageBox*>()) box->accept();
    testing::signInAndSit(*game, "Tester", 1);
    testing::click(*game->window().findChild<QWidget*>(tableNames::skipLesson));
    BetPanelState panel;
    panel.openFamily = Family::passCome;
    ASSERT_EQ(placeChosenAmount(game->table(), panel, "$ 10.00"), Refusal::none);
    // A 4 sets the point and a 7 then sevens out; rollNumber 2 shows that both rolls were played
    // without a dealer.
    for (const auto& [die1, die2] : {std::pair{2, 2}, std::pair{3, 4}}) {  // a point, then the seven out
        dice.give({{die1, die2}});
        testing::click(*game->window().findChild<QWidget*>(betNames::rollDice));
    }
    EXPECT_EQ(game->table().rollNumber, 2);
    EXPECT_EQ(game->characters().character(dealerSlot), nullptr);
    EXPECT_NE(game->characters().character(boxmanSlot), nullptr);
}

}  // namespace
}  // namespace rollwell
