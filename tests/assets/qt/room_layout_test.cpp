// The painted table of every room agrees with the engine's chip places: each
// seat's chip for a bet lands on that bet's area, areas that meet look
// different, and bets of one colour are parted by a printed line.
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include "assets/qt/asset_folders.h"
#include "assets/qt/picture_sampling.h"
#include "engine/table_layout.h"

namespace rollwell {
namespace {

using testing::besideTheGame;
using testing::brightness;
using testing::colourDistance;
using testing::meanColour;
using testing::meanColourAround;

// The greatest distance a sample may lie from its area's mean colour, and the smallest distance
// between areas that must look different.
constexpr int sameAreaTolerance = 30;
constexpr int differentAreas = 40;

struct Room {
    QString name;
    QImage image;
};

std::vector<Room> rooms() {
    std::vector<Room> all;
    const QDir folder(besideTheGame("rooms"));
    // Reading the rooms in name order keeps the order of failure messages the same from run to
    // run.
    for (const QString& name : folder.entryList({"*.jpg"}, QDir::Files, QDir::Name))
        all.push_back({name, QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32)});
    return all;
}

// Chips are laid by their top-left corner; the middle is half a chip in.
double chipHalf() {
    // The chip width is read once and kept. A 12-pixel chip gives a half of 6.
    static const double half = QImage(besideTheGame("pictures/chip_seat_1.png")).width() / 2.0;
    return half;
}

// The offsets move the chip's corner before half a chip is added. For example, a corner at (100,
// 200) with dx 20 samples at (126, 206).
QPointF middleOf(Point p, int dx = 0, int dy = 0) { return QPointF(p.x + dx + chipHalf(), p.y + dy + chipHalf()); }

QPointF betMiddle(int seat, int place) { return middleOf(chipPlace(seat, place)); }
// Place-bet rows are 20 pixels apart and 5 pixels down from the number row. Come bets sample the
// same columns with no vertical offset.
QPointF placeBetMiddle(int seat, int row) { return middleOf(numberRow(seat), 20 * row, 5); }
QPointF comeMiddle(int seat, int row) { return middleOf(numberRow(seat), 20 * row, 0); }

struct Bet {
    const char* name;
    int place;
};

// Each bet's place index, as given to `chipPlace`.
const std::vector<Bet> bets{{"pass line", 0}, {"come", 1},    {"don't pass", 3}, {"don't come", 4}, {"any seven", 20},
                            {"any craps", 21}, {"yo", 22},    {"horn", 23},      {"hard 4", 24},     {"hard 6", 25},
                            {"hard 8", 26},    {"hard 10", 27}, {"two", 28},     {"three", 29},      {"twelve", 30},
                            {"big 6", 31},     {"big 8", 32}, {"field", 33}};

std::vector<QColor> seatColours(const QImage& image, int place) {
    std::vector<QColor> c;
    // One 3 by 3 mean for each seat's chip on this place.
    for (int seat = 0; seat < seatCount; ++seat) c.push_back(meanColourAround(image, betMiddle(seat, place)));
    return c;
}

// An area's colour is the mean of every seat's sample on it.
QColor areaColour(const QImage& image, int place) { return meanColour(seatColours(image, place)); }

QColor numberBoxColour(const QImage& image) {
    std::vector<QColor> c;
    for (int seat = 0; seat < seatCount; ++seat)
        for (int row = 0; row < 6; ++row) c.push_back(meanColourAround(image, placeBetMiddle(seat, row)));
    return meanColour(c);
}

// Open felt at the left end, where the dice come to rest.
QColor bareFelt(const QImage& image) { return meanColourAround(image, QPointF(250, 620)); }

// Every sample must lie within `sameAreaTolerance` of the samples' mean, so all the chips fall on
// one painted area.
void expectOneArea(const std::vector<QColor>& colours, const QString& what) {
    const QColor mean = meanColour(colours);
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_LE(colourDistance(colours[i], mean), sameAreaTolerance) << what.toStdString() << ", sample " << i + 1;
}

TEST(RoomLayout, EverySeatsChipForABetLandsOnOneArea) {
    for (const Room& room : rooms()) {
        SCOPED_TRACE(room.name.toStdString());
        for (const Bet& bet : bets) expectOneArea(seatColours(room.image, bet.place), bet.name);
    }
}

TEST(RoomLayout, EveryNumberRowPlaceLiesOnANumberBox) {
    for (const Room& room : rooms()) {
        SCOPED_TRACE(room.name.toStdString());
        std::vector<QColor> placeBets, comeBets;
        for (int seat = 0; seat < seatCount; ++seat)
            for (int row = 0; row < 6; ++row) {
                placeBets.push_back(meanColourAround(room.image, placeBetMiddle(seat, row)));
                comeBets.push_back(meanColourAround(room.image, comeMiddle(seat, row)));
            }
        expectOneArea(placeBets, "place bets");
        // Come-bet spots must read the same colour as the place-bet spots, which shows they lie on
        // the same boxes.
        EXPECT_LE(colourDistance(meanColour(comeBets), meanColour(placeBets)), sameAreaTolerance);
        // The number boxes must stand out from the open felt.
        EXPECT_GE(colourDistance(numberBoxColour(room.image), bareFelt(room.image)), differentAreas);
    }
}

TEST(RoomLayout, AreasThatMeetLookDifferent) {
    // Pairs of places whose painted areas touch.
    const std::vector<std::pair<int, int>> neighbours{{0, 3},   {3, 4},   {1, 33},  {33, 3},  {33, 31}, {1, 4},
                                                      {20, 24}, {20, 28}, {21, 22}, {22, 1},  {21, 28}, {23, 28},
                                                      {23, 29}, {23, 30}, {31, 0},  {21, 24}};
    for (const Room& room : rooms()) {
        SCOPED_TRACE(room.name.toStdString());
        for (auto [a, b] : neighbours)
            EXPECT_GE(colourDistance(areaColour(room.image, a), areaColour(room.image, b)), differentAreas)
                << "places " << a << " and " << b;
        const QColor boxes = numberBoxColour(room.image);
        EXPECT_GE(colourDistance(boxes, areaColour(room.image, 1)), differentAreas) << "numbers and come";
        EXPECT_GE(colourDistance(boxes, areaColour(room.image, 4)), differentAreas) << "numbers and don't come";
        for (const Bet& bet : bets)
            EXPECT_GE(colourDistance(areaColour(room.image, bet.place), bareFelt(room.image)), differentAreas) << bet.name;
    }
}

// Somewhere on the straight way between two points a line brighter than both.
bool lineBetween(const QImage& image, QPointF a, QPointF b) {
    // The brighter of the two end points sets the level a line must beat.
    const int ends = std::max(brightness(image.pixelColor(a.toPoint())), brightness(image.pixelColor(b.toPoint())));
    // One sample per pixel along the longer axis. Starting at 1 and stopping before `steps` leaves
    // out both ends.
    const int steps = static_cast<int>(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    for (int i = 1; i < steps; ++i) {
        const QPointF p = a + (b - a) * (double(i) / steps);
        // A point more than 90 brighter than the brighter end counts as a line. For example, with
        // ends at 300, a point at 391 counts.
        if (brightness(image.pixelColor(p.toPoint())) > ends + 90) return true;
    }
    return false;
}

TEST(RoomLayout, BetsOfOneColourArePartedByALine) {
    // Neighbouring bets painted in one colour, which only a printed line tells apart.
    const std::vector<std::pair<int, int>> sameColour{{25, 24}, {25, 26}, {24, 27}, {26, 27}, {28, 30}, {28, 29}};
    for (const Room& room : rooms()) {
        SCOPED_TRACE(room.name.toStdString());
        for (int seat = 0; seat < seatCount; ++seat) {
            for (auto [a, b] : sameColour)
                EXPECT_TRUE(lineBetween(room.image, betMiddle(seat, a), betMiddle(seat, b)))
                    << "seat " << seat << ", places " << a << " and " << b;
            // Rows 0 to 4 are each checked against the row below, which covers the five gaps
            // between six number boxes.
            for (int row = 0; row < 5; ++row)
                EXPECT_TRUE(lineBetween(room.image, placeBetMiddle(seat, row), placeBetMiddle(seat, row + 1)))
                    << "seat " << seat << ", number boxes " << row << " and " << row + 1;
        }
    }
}

}  // namespace
}  // namespace rollwell
