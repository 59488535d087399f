/*
 * Fills the floor of a room picture pixel by pixel. paintFloor maps each pixel into tile
 * coordinates by perspective, samples floorColour four times per pixel and darkens rows toward the
 * wall. floorColour picks one of four pattern functions by the style's floor kind. Each pattern
 * returns an unclamped colour in doubles, built by overwriting or blending toward the style's
 * floor and accent colours.
 */
#include "rooms/floors.h"

#include <algorithm>
#include <cmath>

#include "common/value_noise.h"
#include "rooms/layout_palette.h"
#include "rooms/room_geometry.h"

namespace rollwell::art {

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb rgbOf(const QColor& c) { return {double(c.red()), double(c.green()), double(c.blue())}; }

Rgb blend(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double fract(double x) { return x - std::floor(x); }

// Casino carpet: gold lattice and rosettes over a deep colour.
Rgb carpet(double u, double v, const RoomStyle& s) {
    // fu and fv are the position within a tile, and du and dv its distance from the tile's middle,
    // so the diamond, rosette and ring are centred in every tile. Later tests overwrite earlier
    // ones, so the dark ring draws over the diamond and the swirl.
    const double fu = fract(u), fv = fract(v);
    const double du = std::abs(fu - 0.5), dv = std::abs(fv - 0.5);
    Rgb c = rgbOf(s.floor);
    const double swirl = std::sin(u * 6.283 * 2 + std::sin(v * 6.283) * 2) * std::sin(v * 6.283 * 2);
    if (swirl > 0.55) c = blend(c, rgbOf(s.floor.darker(150)), 0.8);
    const double diamond = du + dv;
    if (std::abs(diamond - 0.42) < 0.035) c = rgbOf(s.floorAccent);
    const double ring = std::hypot(du, dv);
    if (ring < 0.12) c = rgbOf(s.floorAccent.darker(ring < 0.06 ? 160 : 100));
    if (std::abs(ring - 0.2) < 0.025) c = rgbOf(QColor(30, 60, 40));
    return c;
}

Rgb marble(double u, double v, const RoomStyle& s) {
    // Testing != 0 keeps the checks alternating on negative tiles, where % gives -1.
    const bool dark = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 != 0;
    Rgb c = rgbOf(dark ? s.floorAccent : s.floor);
    const double vein = std::abs(std::sin((u + v) * 4 + fractalNoise(u * 2.5, v * 2.5, dark ? 5 : 6) * 9));
    // pow(1 - vein, 12) stays near zero except where the sine crosses zero, so the veins come out
    // as thin lines.
    c = blend(c, dark ? Rgb{140, 130, 150} : Rgb{150, 140, 150}, std::pow(1 - vein, 12) * 0.8);
    const double fu = fract(u), fv = fract(v);
    if (fu < 0.02 || fv < 0.03) c = blend(c, Rgb{200, 170, 90}, 0.7);
    return c;
}

Rgb planks(double u, double v, const RoomStyle& s) {
    const double plank = std::floor(u * 3);
    // Each plank gets its own hashed shift along v, so its ends (where fract(along) is near 0)
    // fall at different places from its neighbours' and its tone changes there.
    const double along = v * 0.8 + hashUnit(static_cast<unsigned>(plank + 500), 9) * 4;
    const double tone = hashUnit(static_cast<unsigned>(plank + 900) * 31 + static_cast<unsigned>(std::floor(along)), 10);
    Rgb c = blend(rgbOf(s.floor), rgbOf(s.floorAccent), tone * 0.7);
    const double grain = std::sin((u * 3 - plank) * 40 + fractalNoise(u * 8, along * 2, 4) * 10);
    c = blend(c, rgbOf(s.floorAccent.darker(140)), (grain * 0.5 + 0.5) * 0.25);
    if (fract(u * 3) < 0.04 || fract(along) < 0.01) c = blend(c, Rgb{30, 18, 10}, 0.7);
    return c;
}

Rgb starCarpet(double u, double v, const RoomStyle& s) {
    Rgb c = rgbOf(s.floor);
    const double wave = std::sin(u * 2.3 + std::sin(v * 1.7) * 2.5);
    if (std::abs(wave) < 0.08) c = blend(c, rgbOf(s.floorAccent), 0.6);
    const double su = fract(u * 1.5) - 0.5, sv = fract(v * 1.5) - 0.5;
    // The product term stays small only near the axes, which gives the star four points. su = 0.1,
    // sv = 0 scores 0.3 and is inside; su = sv = 0.05 scores 0.31 and is inside; su = sv = 0.07
    // scores 0.49 and is outside.
    const double star = std::abs(su) * std::abs(sv) * 40 + std::hypot(su, sv) * 3;
    if (star < 0.35) c = blend(c, Rgb{250, 220, 120}, 0.9);
    return c;
}

Rgb floorColour(double u, double v, const RoomStyle& s) {
    switch (s.floorKind) {
    case FloorKind::patternedCarpet: return carpet(u, v, s);
    case FloorKind::marbleChecks: return marble(u, v, s);
    case FloorKind::woodPlanks: return planks(u, v, s);
    case FloorKind::starCarpet: return starCarpet(u, v, s);
    }
    return {};
}

}  // namespace

void paintFloor(QImage& image, const RoomStyle& style) {
    // Floor coordinates: u across, v towards the camera, one unit a tile.
    const double across = 16.7, deep = 28500;
    const double nearest = roomHeight - vanishingPoint.y(), farthest = wallBaseY - vanishingPoint.y();
    for (int y = static_cast<int>(wallBaseY); y < roomHeight; ++y) {
        // Rows are written as QRgb, so the image must be a 32-bit format covering roomWidth by
        // roomHeight.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < roomWidth; ++x) {
            Rgb sum;
            for (double sy : {0.25, 0.75})
                for (double sx : {0.25, 0.75}) {
                    const double d = y + sy - vanishingPoint.y();
                    // d is the distance of the sample below the vanishing point, so rows must lie
                    // below it. u divides the horizontal offset by d and v is deep / d, so tiles
                    // grow toward the bottom of the picture. The four sub-samples at quarter
                    // offsets, each weighted 1/4, soften tile edges.
                    const Rgb c = floorColour((x + sx - vanishingPoint.x()) / d * across, deep / d, style);
                    sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
                }
            // The far floor lies in shade under the wall.
            const double depth = (nearest - (y - vanishingPoint.y())) / (nearest - farthest);
            // depth is 0 at the bottom row and 1 at the foot of the wall. Shade is 1 at the
            // bottom, about 0.90 halfway and 0.55 at the wall.
            const double shade = 1 - 0.45 * std::pow(depth, 2.2);
            line[x] = qRgb(std::clamp(int(sum.r * shade), 0, 255), std::clamp(int(sum.g * shade), 0, 255),
                           std::clamp(int(sum.b * shade), 0, 255));
        }
    }
}

}  // namespace rollwell::art
