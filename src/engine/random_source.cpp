#include "engine/random_source.h"

namespace rollwell {

int RandomSource::pickRandom(int n) {
    if (n <= 0) return 1;
    int k = static_cast<int>(n * uniform()) + 1;
    return k > n ? n : k;
}

double SeededRandom::uniform() {
    // 53 random bits give every double in [0, 1) on a uniform grid.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace rollwell
