/*
 * Turns the kind word of a bet rule into what it names, and builds the list of accepted words for
 * messages. Both directions use one table of number-group words plus the bet catalogue.
 * betWordNamed tries "computer" first, then the group words, then each catalogue name that is not
 * an odds kind. So a group word wins over a catalogue name spelt the same way.
 */
#include "strategy/bet_words.h"

#include <array>
#include <utility>

namespace rollwell {
namespace {

// The odds kinds ride behind the line bets; every other kind is a bet of its own.
bool isOdds(const BetKindFacts& f) {
    return f.family == Family::rightOdds || f.family == Family::freeOddsOnNo;
}

// Each group word with its group's first kind. betWordNamed, betWordsText and betWordOf all read
// this table, and messages list the groups in this order.
constexpr std::array<std::pair<std::string_view, BetKind>, 4> groups{
    {{"place", BetKind::place4}, {"buy", BetKind::buy4}, {"lay", BetKind::lay4}, {"hard", BetKind::hard4}}};

}  // namespace

std::optional<BetWord> betWordNamed(std::string_view word) {
    // The kind here is only a filler; the computerDraw tag is what marks the draw.
    if (word == "computer") return BetWord{BetWord::Names::computerDraw, BetKind::pass};
    for (const auto& [name, first] : groups)
        if (word == name) return BetWord{BetWord::Names::numberGroup, first};
    for (const BetKindFacts& f : betCatalogue())
        if (!isOdds(f) && f.name == word) return BetWord{BetWord::Names::oneKind, f.kind};
    return std::nullopt;
}

std::string betWordsText() {
    std::string text;
    for (BetKind kind : catalogue::reportOrder) {
        const BetKindFacts& f = factsOf(kind);
        if (isOdds(f)) continue;
        // A whole group of six in one: "place4 to place10".
        const bool groupOfSix = f.family == Family::place || f.family == Family::buy || f.family == Family::layNo;
        // Only row 0 of a six-number family is listed, standing for the whole family, and
        // kindAt(kind, 5) names its last member. The hard ways are not in these families, so each
        // hard kind is listed on its own.
        if (groupOfSix && f.row != 0) continue;
        if (!text.empty()) text += ", ";
        text += f.name;
        if (groupOfSix) text += " to " + std::string(factsOf(catalogue::kindAt(kind, 5)).name);
    }
    text += "; with numbers: ";
    for (std::size_t i = 0; i < groups.size(); ++i)
        text += std::string(i > 0 ? ", " : "") + std::string(groups[i].first);
    return text + "; and computer";
}

std::string_view betWordOf(BetKind kind, bool numberGroup) {
    // If numberGroup is set but the kind is not a group's first kind, this falls through to the
    // kind's catalogue name.
    if (numberGroup)
        for (const auto& [name, first] : groups)
            if (first == kind) return name;
    return factsOf(kind).name;
}

bool namesOdds(std::string_view word) {
    return word == "odds" || word == "layodds";
}

}  // namespace rollwell
