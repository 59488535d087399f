/*
 * Tests RoomPictures, first over a temporary folder and then over the pictures beside the game. It
 * checks how room files are listed, how a background loads or comes back null, and how schemes map
 * to table signs. The rooms shipped beside the game must all load at 1024 x 768.
 */
#include "table/qt/room_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "assets/qt/asset_folders.h"
#include "kit/qt/wave_bytes.h"

namespace rollwell {
namespace {

using ::rollwell::testing::besideTheGame;

class RoomFolder : public ::testing::Test {
protected:
    // A directory whose name looks like a room picture; the listing test expects it to be left
    // out.
    RoomFolder() { QDir(folder.path()).mkpath("rooms/Not A Room 0.jpg"); }

    void putPicture(const QString& name, QColor colour) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        // Saved as JPEG whatever the name's extension, so "Shouty 1.JPG" holds a real picture.
        picture.save(folder.filePath("rooms/" + name), "JPG");
    }

    QTemporaryDir folder;
    RoomPictures pictures{folder.path()};
};

TEST_F(RoomFolder, ListsThePicturesNamedJpgWhateverTheirCase) {
    putPicture("Green Apple 0.jpg", Qt::green);
    putPicture("Shouty 1.JPG", Qt::magenta);
    ::rollwell::testing::writeFile(folder.filePath("rooms/notes.txt"), "not a room");
    ::rollwell::testing::writeFile(folder.filePath("rooms/Sign 2.png"), "not a room");
    std::vector<std::string> names = pictures.roomFileNames();
    // Sorted so the comparison does not depend on the order the folder is listed in.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Green Apple 0.jpg", "Shouty 1.JPG"}));
}

TEST_F(RoomFolder, LoadsTheRoomPicture) {
    putPicture("Café Noir 2.jpg", Qt::red);
    const QImage background = pictures.background("Café Noir 2.jpg").toImage();
    ASSERT_EQ(background.size(), QSize(64, 48));
    // Above 200 rather than exactly 255 because JPEG is lossy.
    EXPECT_GT(qRed(background.pixel(32, 24)), 200);
}

TEST_F(RoomFolder, APictureThatCannotBeLoadedIsNull) {
    ::rollwell::testing::writeFile(folder.filePath("rooms/Broken 0.jpg"), "no picture in here");
    // Covers bad bytes, no such file, an empty name and a bare extension; each must give a null
    // picture.
    for (const char* name : {"Broken 0.jpg", "Missing 0.jpg", "", ".jpg"})
        EXPECT_TRUE(pictures.background(name).isNull()) << name;
}

TEST(RoomPictures, EverySchemeHasASignBesideTheGame) {
    const RoomPictures pictures(besideTheGame("."));
    for (int scheme = 0; scheme <= 3; ++scheme) EXPECT_FALSE(pictures.tableSign(scheme).isNull()) << scheme;
    // Scheme 3 shows the same sign as scheme 0, while schemes 0, 1 and 2 each have their own.
    EXPECT_EQ(pictures.tableSign(3).toImage(), pictures.tableSign(0).toImage());
    EXPECT_NE(pictures.tableSign(1).toImage(), pictures.tableSign(0).toImage());
    EXPECT_NE(pictures.tableSign(2).toImage(), pictures.tableSign(1).toImage());
}

TEST(RoomPictures, EveryRoomBesideTheGameLoads) {
    const RoomPictures pictures(besideTheGame("."));
    const std::vector<std::string> names = pictures.roomFileNames();
    // Guards the loop below from passing with no rooms found.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        const QPixmap background = pictures.background(name);
        EXPECT_EQ(background.size(), QSize(1024, 768)) << name;
    }
}

}  // namespace
}  // namespace rollwell
