/*
 * Builds repeatable noise from an integer hash. mix scrambles 32 bits, and lattice turns a grid
 * corner and a seed into a value in 0..1. valueNoise blends the four corners around a point along
 * a smoothstep curve, and fractalNoise adds octaves of it. Nothing is shared between calls, so the
 * output depends only on the arguments.
 */
#include "common/value_noise.h"

#include <cmath>
#include <cstdint>

namespace rollwell::art {

namespace {

std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Negative coordinates wrap through the unsigned cast, so noise is defined on both sides of zero.
double lattice(int x, int y, unsigned seed) {
    const std::uint32_t h = mix(static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U ^
                                mix(seed));
    // Only the low 24 bits are kept and divided by their maximum, so the result runs from 0 to 1
    // inclusive.
    return (h & 0xffffffU) / double(0xffffff);
}

// Smoothstep has zero slope at 0 and 1, so neighbouring cells meet without a crease; t = 0.5 gives
// 0.5.
double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double hashUnit(unsigned key, unsigned seed) { return (mix(key * 2654435761U ^ mix(seed)) & 0xffffffU) / double(0xffffff); }

double valueNoise(double x, double y, unsigned seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    // Blends across x on the lower and upper rows, then between the two rows across y. Since every
    // corner lies in 0..1, so does the result.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Each octave has half the amplitude of the last, and its seed moves up by 17. Dividing by the
// summed weights keeps the result in 0..1; with two octaves, the weights 1 and 0.5 divide the sum
// by 1.5.
double fractalNoise(double x, double y, unsigned seed, int octaves) {
    double sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x * frequency, y * frequency, seed + 17U * i);
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2.03;
    }
    return sum / weight;
}

}  // namespace rollwell::art
