/*
 * Checks the name box rules of the sign-in: how much typed or listed text it keeps, how the player
 * name is taken from it, and how its background flashes until a key is pressed. The free functions
 * are checked directly, then through SignInState to show that the state functions apply the same
 * rules.
 */
#include "signin/name_box.h"

#include <gtest/gtest.h>

#include "signin/sign_in_state.h"

namespace rollwell {
namespace {

TEST(NameBox, KeepsTheFirstTenCharactersOfWhatIsTypedOrListed) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Leading spaces count toward the ten, so "  Anna Lee Smith" keeps only "  Anna Lee".
    const Case cases[] = {
        {"", ""},
        {"Anna", "Anna"},
        {"ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"ABCDEFGHIJK", "ABCDEFGHIJ"},
        {"  Anna Lee Smith", "  Anna Lee"},
        // Ten characters of two bytes each are twenty bytes, all kept.
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9\xC3\xA8\xC3\xAA!",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9\xC3\xA8\xC3\xAA"},
    };
    for (const Case& c : cases) EXPECT_EQ(nameBoxText(c.typed), c.kept) << c.typed;

    SignInState state;
    typeName(state, "Bartholomew");
    EXPECT_EQ(state.nameBox, "Bartholome");
}

TEST(NameBox, ThePlayerNameDropsLeadingBlanksAndKeepsTrailingOnes) {
    struct Case {
        const char* box;
        const char* name;
    };
    const Case cases[] = {
        {"Anna", "Anna"}, {"   Anna", "Anna"}, {"Anna  ", "Anna  "}, {"  A n ", "A n "}, {"   ", ""},
    };
    // Only leading blanks are dropped, so a box of spaces alone gives an empty name.
    for (const Case& c : cases) EXPECT_EQ(playerNameOf(c.box), c.name) << '"' << c.box << '"';
}

TEST(NameBox, FlashesBetweenDarkAndLightBlueEverySecondUntilAKeyIsPressed) {
    struct Case {
        bool flashing;
        std::int64_t milliseconds;
        Rgb background;
    };
    // The colour changes each whole second. 3500 ms falls in second 3, an odd second, so the box
    // is light blue. When not flashing, the box stays dark blue at any time.
    const Case cases[] = {
        {true, 0, nameBoxColour::darkBlue},    {true, 999, nameBoxColour::darkBlue},
        {true, 1000, nameBoxColour::lightBlue}, {true, 1999, nameBoxColour::lightBlue},
        {true, 2000, nameBoxColour::darkBlue},  {true, 3500, nameBoxColour::lightBlue},
        {false, 0, nameBoxColour::darkBlue},   {false, 1000, nameBoxColour::darkBlue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameBoxBackground(c.flashing, c.milliseconds), c.background)
            << c.flashing << " at " << c.milliseconds;
    EXPECT_EQ(nameBoxColour::darkBlue, (Rgb{0, 0, 128}));
    EXPECT_EQ(nameBoxColour::lightBlue, (Rgb{128, 128, 255}));

    SignInState state;
    state.nameFlashing = true;
    pressKeyInNameBox(state);
    EXPECT_FALSE(state.nameFlashing);
}

}  // namespace
}  // namespace rollwell
