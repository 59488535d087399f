// Every picture the game shows is in rooms/ or pictures/ under its name,
// in its format and size: rooms and the splash as 1024 by 768 JPEG, dice,
// chips, markers, puck and signs as PNG with a see-through background.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <set>

#include <gtest/gtest.h>

#include "assets/qt/asset_folders.h"
#include "assets/qt/picture_sampling.h"

namespace rollwell {
namespace {

using testing::besideTheGame;
using testing::brightness;

// The format the reader found in the file, kept next to the decoded picture.
struct ReadPicture {
    QByteArray format;
    QImage image;
};

ReadPicture readPicture(const QString& relativePath) {
    QImageReader reader(besideTheGame(relativePath));
    // Braced initialisation runs left to right, so the format is taken before `read()` decodes the
    // image.
    return {reader.format(), reader.read()};
}

TEST(PictureFiles, RoomsAreNamedByDisplayNameAndSchemeOneForEachScheme) {
    const QStringList rooms = QDir(besideTheGame("rooms")).entryList({"*.jpg"}, QDir::Files);
    // There must be at least four rooms, one for each scheme.
    EXPECT_GE(rooms.size(), 4);
    EXPECT_TRUE(rooms.contains("Green Apple 0.jpg"));
    std::set<int> schemes;
    // A room name needs a blank and a digit from 0 to 3 before ".jpg", which is the form
    // `roomColourScheme` reads.
    const QRegularExpression roomName("^.+ ([0-3])\\.jpg$");
    for (const QString& room : rooms) {
        const QRegularExpressionMatch m = roomName.match(room);
        EXPECT_TRUE(m.hasMatch()) << room.toStdString();
        // Only names that match add their scheme. The check at the end then needs every scheme
        // from 0 to 3 to be present.
        if (m.hasMatch()) schemes.insert(m.captured(1).toInt());
        const ReadPicture picture = readPicture("rooms/" + room);
        EXPECT_EQ(picture.format, "jpeg") << room.toStdString();
        EXPECT_EQ(picture.image.size(), QSize(1024, 768)) << room.toStdString();
    }
    EXPECT_EQ(schemes, (std::set<int>{0, 1, 2, 3}));
}

TEST(PictureFiles, TheSplashIsAWindowSizedJpegOutsideTheRoomList) {
    const ReadPicture splash = readPicture("pictures/splash.jpg");
    EXPECT_EQ(splash.format, "jpeg");
    EXPECT_EQ(splash.image.size(), QSize(1024, 768));
    // If the splash were in rooms/ as well, it would be listed as a room.
    EXPECT_FALSE(QFile::exists(besideTheGame("rooms/splash.jpg")));
}

// An overlay must be a PNG of the exact size, with an alpha channel and a fully transparent
// top-left pixel.
void expectOverlay(const QString& name, QSize size) {
    const ReadPicture picture = readPicture("pictures/" + name);
    EXPECT_EQ(picture.format, "png") << name.toStdString();
    EXPECT_EQ(picture.image.size(), size) << name.toStdString();
    EXPECT_TRUE(picture.image.hasAlphaChannel()) << name.toStdString();
    // A picture that failed to load has no pixel to read, so that check is skipped; the size check
    // has already failed for it.
    if (!picture.image.isNull()) {
        EXPECT_EQ(qAlpha(picture.image.pixel(0, 0)), 0) << name.toStdString();
    }
}

TEST(PictureFiles, DiceFacesComeInFourSetsAndTwoColours) {
    // Side lengths in pixels for each set. Four sets, two colours and six faces make 48 files.
    const std::pair<const char*, int> sets[] = {{"big", 38}, {"rolling", 15}, {"small", 11}, {"medium", 17}};
    for (auto [set, side] : sets)
        for (const char* colour : {"blue", "red"})
            for (int face = 1; face <= 6; ++face)
                expectOverlay(QString("dice_%1_%2_%3.png").arg(set, colour).arg(face), QSize(side, side));
}

TEST(PictureFiles, ChipsMarkersAndPilesAreChipSized) {
    for (int seat = 1; seat <= 6; ++seat) {
        expectOverlay(QString("chip_seat_%1.png").arg(seat), QSize(12, 12));
        // A pile picture is 4 pixels taller than a single chip.
        expectOverlay(QString("chip_pile_seat_%1.png").arg(seat), QSize(12, 16));
    }
    for (const char* name : {"place_marker.png", "buy_marker.png", "lay_marker.png", "odds_chip.png"})
        expectOverlay(name, QSize(12, 12));
}

TEST(PictureFiles, SeatChipsDifferFromEachOther) {
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            const QImage ca = readPicture(QString("pictures/chip_seat_%1.png").arg(a)).image;
            const QImage cb = readPicture(QString("pictures/chip_seat_%1.png").arg(b)).image;
            // The colour at pixel (3, 6) is compared for each of the 15 pairs of seats. The
            // distance is the sum of the three channel differences and must be at least 60.
            EXPECT_GE(testing::colourDistance(ca.pixelColor(3, 6), cb.pixelColor(3, 6)), 60) << a << " and " << b;
        }
}

// The mean brightness of a picture's solid pixels.
int solidBrightness(const QImage& image) {
    long sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 200) {
                sum += brightness(image.pixelColor(x, y));
                ++count;
            }
    // A picture with no solid pixel reads as brightness 0.
    return count > 0 ? static_cast<int>(sum / count) : 0;
}

TEST(PictureFiles, ThePuckIsDarkWhenOffAndLightWhenOn) {
    expectOverlay("puck_off.png", QSize(16, 16));
    expectOverlay("puck_on.png", QSize(16, 16));
    // Brightness is the sum of three channels, from 0 to 765, so the off puck must be under 300
    // and the on puck over 500.
    EXPECT_LT(solidBrightness(readPicture("pictures/puck_off.png").image), 300);
    EXPECT_GT(solidBrightness(readPicture("pictures/puck_on.png").image), 500);
}

TEST(PictureFiles, TableSignsWearTheirSchemesColour) {
    // Scheme 0 green, 1 purple, 2 brown: the middle of the plaque's left side.
    const QColor expected[] = {QColor(0, 128, 0), QColor(128, 0, 128), QColor(128, 64, 0)};
    for (int scheme = 0; scheme <= 2; ++scheme) {
        const QString name = QString("table_sign_%1.png").arg(scheme);
        const QImage sign = readPicture("pictures/" + name).image;
        // Only the sign's width is fixed here; its height is not checked.
        EXPECT_EQ(sign.width(), 240) << scheme;
        // These are the same green, purple and brown as the scheme 0, 1 and 2 rows of the room
        // colour table. The pixel at (8, 26) may be up to 90 away from them.
        EXPECT_LE(testing::colourDistance(sign.pixelColor(8, 26), expected[scheme]), 90) << scheme;
    }
    const ReadPicture title = readPicture("pictures/title_large.png");
    EXPECT_EQ(title.format, "png");
    EXPECT_EQ(title.image.size(), QSize(560, 180));
}

// Pips are the white spots: count the separate groups of near-white pixels.
int countPips(const QImage& die) {
    // A one-bit picture of the die's size marks the pixels already given to a group.
    QImage seen(die.size(), QImage::Format_Mono);
    seen.fill(0);
    int groups = 0;
    // A pixel is near-white when its alpha and each of its colour channels are above 200.
    auto white = [&](int x, int y) { const QColor c = die.pixelColor(x, y); return c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    for (int y = 0; y < die.height(); ++y)
        for (int x = 0; x < die.width(); ++x) {
            // Each near-white pixel not yet seen starts a new group, which a stack-based flood
            // fill then grows.
            if (!white(x, y) || seen.pixelIndex(x, y)) continue;
            ++groups;
            std::vector<QPoint> todo{{x, y}};
            seen.setPixel(x, y, 1);
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                // Only the four side neighbours join a group, so two pips that touch only at a
                // corner count as two.
                for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                    if (die.rect().contains(n) && white(n.x(), n.y()) && !seen.pixelIndex(n.x(), n.y())) {
                        seen.setPixel(n.x(), n.y(), 1);
                        todo.push_back(n);
                    }
            }
        }
    return groups;
}

TEST(PictureFiles, BigDiceShowAsManyPipsAsTheirFace) {
    for (const char* colour : {"blue", "red"})
        for (int face = 1; face <= 6; ++face)
            EXPECT_EQ(countPips(readPicture(QString("pictures/dice_big_%1_%2.png").arg(colour).arg(face)).image), face)
                << colour << " " << face;
}

}  // namespace
}  // namespace rollwell
