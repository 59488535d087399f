/*
 * Builds the legend panel: a wrapped heading with hide and off buttons, four bet markers in a row,
 * a status text box with no vertical scroll bar, and six seat chips with player captions in two
 * columns. Pictures load by file name through tablePicturePath. The panel keeps pointers to the
 * buttons, the markers, the status box and the captions.
 */
#include "table/qt/panels/legend_panel.h"

#include "kit/qt/panel_looks.h"
#include "kit/qt/asset_folders.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {

constexpr int markerTop = 40;
constexpr int playersTop = 183;
constexpr int playerPitch = 17;

// Places a marker in one of four equal columns across the 163-pixel width. columnWidth is 163 / 4
// = 40 in integer division, and the offset centres a 12-pixel-wide marker, so column 1 sits at 6 +
// 40 + 14 = 60.
PictureHolder* addMarker(QWidget* panel, const QString& name, const QString& file, int column) {
    auto* marker = new PictureHolder(name, panel);
    marker->setPictureFromFile(tablePicturePath(file));
    constexpr int columnWidth = 163 / 4;
    marker->move(6 + column * columnWidth + (columnWidth - 12) / 2, markerTop);
    return marker;
}

}  // namespace

LegendPanel::LegendPanel(QWidget* parent) : Panel3D(gameName(tableNames::legend), parent) {
    setGeometry(QRect(tablePlaces::legendPlace, tablePlaces::legendSize));
    TextLabel* heading = addHeading(this, gameName(tableNames::legendHeading), "Place, Free Odds, \"No\" Bet, Buy",
                                    QRect(6, 5, 122, 32));
    heading->setFont(tableFont(11, QFont::Bold));
    heading->setWordWrap(true);
    // Both buttons hide the panel and clear the legend option in MainWindow; only hideLegend also
    // plays a sound.
    hide_ = addButton(this, gameName(tableNames::hideLegend), "S", QRect(130, 6, 19, 19));
    off_ = addButton(this, gameName(tableNames::legendOff), "X", QRect(150, 6, 19, 19));
    hide_->setAccessibleName(QStringLiteral("Hide the legend"));
    hide_->setAccessibleDescription(QStringLiteral("Hides the legend and clears its option."));
    off_->setAccessibleName(QStringLiteral("Close the legend"));
    off_->setAccessibleDescription(QStringLiteral("Closes the legend and clears its option."));

    addMarkers();

    // The box spans y 58 to 180, below the markers at y 40 and just above the player rows at 183.
    statusLines_ = new TextBox(gameName(tableNames::statusLines), this);
    statusLines_->setGeometry(6, 58, 163, 122);
    statusLines_->setFont(tableFont(10));
    statusLines_->setColours(QColor(250, 240, 210), QColor(24, 40, 28));
    statusLines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    addPlayers();
}

void LegendPanel::addMarkers() {
    placeMarker_ = addMarker(this, gameName(tableNames::placeMarker), "place_marker.png", 0);
    oddsChip_ = addMarker(this, gameName(tableNames::oddsChip), "odds_chip.png", 1);
    layMarker_ = addMarker(this, gameName(tableNames::layMarker), "lay_marker.png", 2);
    buyMarker_ = addMarker(this, gameName(tableNames::buyMarker), "buy_marker.png", 3);
}

void LegendPanel::addPlayers() {
    for (int i = 0; i < 6; ++i) {
        // Even indexes take the left column and odd ones the right, two to a row: index 3 lands at
        // left 88, top 183 + 17 = 200.
        const int left = 6 + (i % 2) * 82;
        const int top = playersTop + (i / 2) * playerPitch;
        // The chip names and picture files count from 1, while the caption names use the index
        // from 0.
        auto* chip = new PictureHolder(gameName(tableNames::legendChips, i + 1), this);
        chip->setPictureFromFile(tablePicturePath(QStringLiteral("chip_seat_%1.png").arg(i + 1)));
        // The chip sits 2 pixels below the row's top, and its caption starts 15 pixels to the
        // right.
        chip->move(left, top + 2);
        TextLabel* player =
            addCaption(this, gameName(tableNames::legendPlayers, i), QStringLiteral("Player %1").arg(i + 1),
                       QRect(left + 15, top, 66, playerPitch - 1));
        player->setFont(tableFont(10, QFont::Bold));
        players_[static_cast<std::size_t>(i)] = player;
    }
}

}  // namespace rollwell
