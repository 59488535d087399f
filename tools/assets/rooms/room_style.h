#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace rollwell::art {

enum class WallKind { woodPanels, goldArches, canyonWindows, nightSkyline };
enum class FloorKind { patternedCarpet, marbleChecks, woodPlanks, starCarpet };
enum class LightKind { brassChandeliers, crystalChandeliers, lanterns, spotlights };

// One game room: its file name is displayName + " " + scheme + ".jpg".
struct RoomStyle {
    QString displayName;
    int scheme = 0; // colour scheme of the panels and table sign
    QColor felt;
    QColor rail;    // padded arm rest
    QColor wood;    // table body and trims
    QColor wall;    // main wall colour
    QColor wallAccent;
    QColor floor;
    QColor floorAccent;
    QColor light;   // colour of the lamps' glow
    WallKind wallKind = WallKind::woodPanels;
    FloorKind floorKind = FloorKind::patternedCarpet;
    LightKind lightKind = LightKind::brassChandeliers;

    QString fileName() const { return displayName + " " + QString::number(scheme) + ".jpg"; }
};

const std::vector<RoomStyle>& roomStyles();

}  // namespace rollwell::art
