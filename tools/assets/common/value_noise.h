#pragma once

namespace rollwell::art {

// Smooth pseudo-random noise in 0..1 for cloth, wood grain, marble and
// plaster; the same inputs always give the same picture.
double valueNoise(double x, double y, unsigned seed);

// Several octaves of valueNoise added up (still 0..1).
double fractalNoise(double x, double y, unsigned seed, int octaves = 4);

// A repeatable pseudo-random number in 0..1 for an integer key.
double hashUnit(unsigned key, unsigned seed);

}  // namespace rollwell::art
