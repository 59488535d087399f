/*
 * Checks applyRoom against a fake window surface that records each call in order, with room
 * pictures and table signs written into a temporary folder. The fixture writes two 1024 x 768
 * rooms and three signs whose widths 300, 301 and 302 reveal which sign was used. Each test
 * applies one room name and compares the recorded step order, colours, sizes, sign position and
 * sounds played.
 */
#include "table/qt/room_applying.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "kit/qt/fake_sound_service.h"
#include "table/qt/room_pictures.h"
#include "table/qt/room_surface.h"

namespace rollwell {
namespace {

// Keeps what the room did to the window, in order.
class FakeRoomSurface final : public RoomSurface {
public:
    std::vector<std::string> steps;
    std::vector<std::pair<RoomElement, Rgb>> colours;
    QSize backgroundSize;
    QSize signSize;
    // Stays -1 until setTableSign is called, so a test can tell that no sign was set.
    int signLeft = -1;

    void hideDiceAndPucks() override { steps.push_back("hide dice and pucks"); }
    void setElementColour(RoomElement element, Rgb colour) override {
        steps.push_back("colour");
        colours.emplace_back(element, colour);
    }
    void setBackground(const QPixmap& picture) override {
        steps.push_back("background");
        backgroundSize = picture.size();
    }
    void setTableSign(const QPixmap& picture, int left) override {
        steps.push_back("sign");
        signSize = picture.size();
        signLeft = left;
    }
    void showPuck() override { steps.push_back("puck"); }
};

class ApplyingARoom : public ::testing::Test {
protected:
    ApplyingARoom() {
        QDir(folder.path()).mkpath("rooms");
        QDir(folder.path()).mkpath("pictures");
        putPicture("rooms/Purple Palace 1.jpg", QSize(1024, 768));
        putPicture("rooms/Midnight Blue 3.jpg", QSize(1024, 768));
        // Scheme 0 gives a 300-wide sign, 1 gives 301 and 2 gives 302; no file is written for
        // scheme 3.
        for (int scheme : {0, 1, 2})
            putPicture(QString("pictures/table_sign_%1.png").arg(scheme), QSize(300 + scheme, 60));
    }

    void putPicture(const QString& name, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(folder.filePath(name));
    }

    void apply(const std::string& room) { applyRoom(room, pictures, surface, sound); }

    QTemporaryDir folder;
    // Built from folder.path(), so folder must stay declared above it to be constructed first.
    RoomPictures pictures{folder.path()};
    FakeRoomSurface surface;
    ::rollwell::testing::FakeSoundService sound;
};

// stepsOf(2) gives hide, colour, colour, background, sign, puck: the order applyRoom is expected
// to keep.
std::vector<std::string> stepsOf(int colours) {
    std::vector<std::string> steps{"hide dice and pucks"};
    steps.insert(steps.end(), static_cast<std::size_t>(colours), "colour");
    for (const char* step : {"background", "sign", "puck"}) steps.push_back(step);
    return steps;
}

TEST_F(ApplyingARoom, ARoomOfSchemeOneTurnsThePanelsPurpleAndCentresItsSign) {
    apply("Purple Palace 1.jpg");
    EXPECT_EQ(surface.steps, stepsOf(8));
    for (const auto& [element, colour] : surface.colours) EXPECT_EQ(colour, (Rgb{128, 0, 128}));
    EXPECT_EQ(surface.backgroundSize, QSize(1024, 768));
    EXPECT_EQ(surface.signSize, QSize(301, 60));
    // The sign is centred on the 1024-wide background: (1024 - 301) / 2 = 361 in integer division.
    EXPECT_EQ(surface.signLeft, (1024 - 301) / 2);
    EXPECT_TRUE(sound.effectsPlayed.empty());
}

TEST_F(ApplyingARoom, ARoomOfSchemeThreeKeepsTheColoursAndShowsTheFirstSign) {
    apply("Midnight Blue 3.jpg");
    // No colour calls at all for this room, and its sign is the 300-wide scheme 0 file.
    EXPECT_EQ(surface.steps, stepsOf(0));
    EXPECT_EQ(surface.signSize, QSize(300, 60));
}

TEST_F(ApplyingARoom, TheBareExtensionIsRefusedWithTheErrorSound) {
    apply(".jpg");
    // Nothing at all reaches the surface, and exactly one error sound is played.
    EXPECT_TRUE(surface.steps.empty());
    EXPECT_EQ(sound.effectsPlayed, std::vector<SoundEffect>{SoundEffect::error});
}

TEST_F(ApplyingARoom, AMissingPictureKeepsTheBackgroundAndTheRestGoesOn) {
    apply("Gone Away 2.jpg");
    // With no picture file, only the background step drops out; the eight colours, the sign and
    // the puck still follow.
    EXPECT_EQ(surface.steps, (std::vector<std::string>{"hide dice and pucks", "colour", "colour", "colour", "colour",
                                                       "colour", "colour", "colour", "colour", "sign", "puck"}));
    EXPECT_EQ(surface.colours.front().second, (Rgb{128, 64, 0}));
}

}  // namespace
}  // namespace rollwell
