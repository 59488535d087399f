/*
 * Suggests the known word a misspelt one most likely meant. Each candidate is scored with a
 * case-blind edit distance that counts swapping two neighbouring letters as one edit. The nearest
 * candidate inside both limits is kept.
 */
#include "strategy/nearest_word.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace rollwell {
namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Letters changed, added, dropped or swapped with a neighbour to turn a into b.
std::size_t editsBetween(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // d[i][j] holds the edits between the first i letters of a and the first j letters of b. Row 0
    // and column 0 are pure additions or drops.
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two neighbouring letters swapped count as one edit, so "teh" to "the" costs 1 rather
            // than 2.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

}  // namespace

std::string_view nearestWord(std::string_view typed, std::span<const std::string_view> words) {
    std::string_view best;
    // Starting at 3 admits only words at most two edits away. Because the test is strict, the
    // first of two equally near words is kept.
    std::size_t bestEdits = 3;
    for (std::string_view word : words) {
        const std::size_t edits = editsBetween(typed, word);
        // Example: "pss" against "pass" is 1 edit, and 1*2 = 2 is below 4, so it is kept. "ab"
        // against "xyz" is 3 edits and fails both tests.
        if (edits < bestEdits && edits * 2 < std::max(typed.size(), word.size())) {
            best = word;
            bestEdits = edits;
        }
    }
    return best;
}

}  // namespace rollwell
