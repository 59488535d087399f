/*
 * Checks parseCharacterFile, which turns a character's text into either a CharacterDefinition or a
 * list of errors that each name their line. The text is made of [appearance], [voice] and
 * [animation name] sections holding key = value lines and "at TIME:" keyframes. The tests cover a
 * good file, keyframes carrying channels forward, a comment-only file, one case per kind of
 * damage, and several errors at once. They also parse every shipped .acs file in the assets'
 * players folder, plus truncated and scrambled copies of one of them.
 */
#include "characters/character_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rollwell {
namespace {

// A file using every appearance and voice key read below; Speed is spelled with a capital as the
// parser wants, and jacket = none reads as noColour.
const char* const goodFile = R"(# a test figure
[appearance]
sex = female
height = 80
build = 0.9
skin = #F0C0A0
hairStyle = bun
jacket = none
vest = #101010
neckwear = bowTie

[voice]
language = en-gb
variant = f3
pitch = 70
Speed = 165

[animation throwDice]
at 0: rightShoulder=40 dice=right
at 300: rightShoulder=110 lean=-8
at 500: dice=none
)";

TEST(CharacterFile, AGoodFileGivesItsAppearanceVoiceAndAnimations) {
    const CharacterFileResult result = parseCharacterFile(goodFile);
    // The streamed message is built only when the assertion fails, so front() is reached only when
    // there is an error to show.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().text();
    const CharacterDefinition& character = *result.character;
    EXPECT_EQ(character.appearance.sex, CharacterSex::female);
    EXPECT_EQ(character.appearance.height, 80);
    EXPECT_DOUBLE_EQ(character.appearance.build, 0.9);
    EXPECT_EQ(character.appearance.skin, 0xF0C0A0u);
    EXPECT_EQ(character.appearance.hairStyle, HairStyle::bun);
    EXPECT_EQ(character.appearance.jacket, noColour);
    EXPECT_EQ(character.appearance.vest, 0x101010u);
    EXPECT_EQ(character.appearance.neckwear, Neckwear::bowTie);
    EXPECT_EQ(character.voice.language, "en-gb");
    EXPECT_EQ(character.voice.variant, "f3");
    EXPECT_EQ(character.voice.pitch, 70);
    EXPECT_EQ(character.voice.speed, 165);
    // Asking for an animation the file does not define gives nullptr.
    EXPECT_EQ(character.animation("bet"), nullptr);
}

TEST(CharacterFile, AKeyframeKeepsTheChannelsItDoesNotName) {
    // The third keyframe names only dice, yet it keeps the second's rightShoulder 110 and lean -8;
    // the second keeps the first's dice=right, and opacity, never named, stays at 1. The duration
    // is the last keyframe's time, 500.
    const CharacterAnimation& throwDice = *parseCharacterFile(goodFile).character->animation("throwDice");
    ASSERT_EQ(throwDice.keyframes.size(), 3u);
    const CharacterPose& last = throwDice.keyframes[2].pose;
    EXPECT_EQ(throwDice.keyframes[2].atMilliseconds, 500);
    EXPECT_DOUBLE_EQ(last.rightShoulder, 110);
    EXPECT_DOUBLE_EQ(last.lean, -8);
    EXPECT_EQ(last.dice, DiceHand::none);
    EXPECT_EQ(throwDice.keyframes[1].pose.dice, DiceHand::right);
    EXPECT_DOUBLE_EQ(throwDice.keyframes[0].pose.opacity, 1);
    EXPECT_EQ(throwDice.durationMilliseconds(), 500);
}

TEST(CharacterFile, AFileWithNothingButCommentsIsAPlainFigureWithoutAnimations) {
    // Comments, blank lines and a whitespace-only line ending in CRLF give a character with no
    // animations and a voice speed of 0.
    const CharacterFileResult result = parseCharacterFile("# nothing here\n\n   \r\n");
    ASSERT_TRUE(result.character.has_value());
    EXPECT_TRUE(result.character->animations.empty());
    EXPECT_EQ(result.character->voice.speed, 0);
}

// One damaged input: the line its first error must name, and a piece of text that error's message
// must contain.
struct Damage {
    std::string text;
    int line;
    std::string saying;
};

TEST(CharacterFile, ADamagedFileNamesTheLineAndWhatIsWrong) {
    const std::vector<Damage> cases{
        {"[appearance]\nheight = tall\n", 2, "height wants a number from 50 to 100, not \"tall\""},
        {"[appearance]\nheight = 300\n", 2, "height wants a number from 50 to 100"},
        {"[appearance]\nskin = pink\n", 2, "skin wants a colour #rrggbb"},
        {"[appearance]\nskin = #12345G\n", 2, "skin wants a colour #rrggbb"},
        {"[appearance]\nskin = none\n", 2, "skin wants a colour #rrggbb"},
        {"[appearance]\nsex = robot\n", 2, "sex wants male or female"},
        {"[appearance]\nhairStyle = mohawk\n", 2, "wants bald, balding, short, long, bun or curly"},
        {"[appearance]\nwings = yes\n", 2, "unknown key \"wings\""},
        {"[appearance]\nheight 80\n", 2, "expected key = value"},
        {"height = 80\n", 1, "comes before any [section]"},
        {"[voice]\nSpeed = -5\n", 2, "Speed wants a number from 0 to 500"},
        {"[voice]\nspeed = 150\n", 2, "unknown key \"speed\""},
        {"[voice]\nvariant = m 3\n", 2, "variant wants one word"},
        {"[appearance]\n[appearance]\n", 2, "[appearance] appears twice"},
        {"[costume]\n", 1, "unknown section [costume]"},
        {"[appearance\n", 1, "a section header ends with ]"},
        {"[animation]\n", 1, "unknown section [animation]"},
        {"[animation two words]\n", 1, "an animation's name is one word"},
        {"[animation bet]\nat 0: lean=1\n[animation bet]\nat 0: lean=2\n", 3, "animation bet appears twice"},
        {"[voice]\nat 0: lean=1\n", 2, "a keyframe belongs in an [animation] section"},
        {"[animation bet]\nat 0 lean=1\n", 2, "a keyframe reads \"at TIME: channel=value ...\""},
        {"[animation bet]\nat 200: lean=1\nat 100: lean=2\n", 3, "after the one before"},
        {"[animation bet]\nat 100: lean=1\nat 100: lean=2\n", 3, "after the one before"},
        {"[animation bet]\nat -5: lean=1\n", 2, "after the one before"},
        {"[animation bet]\nat 99999: lean=1\n", 2, "up to 60000"},
        {"[animation bet]\nat 0: elbow=3\n", 2, "unknown channel \"elbow\""},
        {"[animation bet]\nat 0: lean\n", 2, "lean wants a number from -360 to 360, not \"\""},
        {"[animation bet]\nat 0: lean=1e3\n", 2, "lean wants a number"},
        {"[animation bet]\nat 0: opacity=2\n", 2, "opacity wants a number from 0 to 1"},
        {"[animation bet]\nat 0: dice=both\n", 2, "dice wants none, left or right, not \"both\""},
        {"[animation bet]\nloop = sometimes\nat 0: lean=1\n", 2, "loop wants yes or no"},
        {"[animation bet]\n", 0, "animation bet has no keyframes"},
    };
    for (const Damage& damage : cases) {
        const CharacterFileResult result = parseCharacterFile(damage.text);
        EXPECT_FALSE(result.character.has_value()) << damage.text;
        ASSERT_FALSE(result.errors.empty()) << damage.text;
        EXPECT_EQ(result.errors.front().line, damage.line) << damage.text;
        // Only a piece of the message is matched, so a message may add detail around it.
        EXPECT_NE(result.errors.front().message.find(damage.saying), std::string::npos)
            << damage.text << " gave: " << result.errors.front().text();
    }
}

// Two bad appearance values and a pitch of 200 in the voice section give three errors, each
// prefixed with its line number.
TEST(CharacterFile, EveryErrorIsReportedNotJustTheFirst) {
    const CharacterFileResult result = parseCharacterFile("[appearance]\nheight = x\nskin = y\n[voice]\npitch = 200\n");
    ASSERT_EQ(result.errors.size(), 3u);
    EXPECT_EQ(result.errors[0].text().substr(0, 7), "line 2:");
    EXPECT_EQ(result.errors[2].text().substr(0, 7), "line 5:");
}

// ROLLWELL_ASSETS_DIR names the assets folder; characters sit in its players subfolder.
std::filesystem::path shippedCharacters() {
    return std::filesystem::path(ROLLWELL_ASSETS_DIR) / "players";
}

std::string contentOf(const std::filesystem::path& file) {
    // The file is read in binary mode so the parser sees line endings exactly as stored.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the table plays on each kind of character.
const std::vector<std::string> playerAnimations{"show",     "hide",     "walk",    "bet",     "getDice",
                                                "throwDice", "throwNot", "random1", "random2", "random3",
                                                "random4",  "victory",  "defeat"};
const std::vector<std::string> crewAnimations{"show", "hide", "walk", "random1", "random2", "random3", "random4"};

// Every .acs file in the folder must parse cleanly with a voice speed above 0, and there must be
// 11 of them: the six players and five crew named below. Each player then needs all 13 player
// animations, and each crew member the 7 crew ones.
TEST(CharacterFile, EveryShippedCharacterParsesAndHasWhatTheTablePlays) {
    const std::vector<std::string> players{"Hal1M", "Mary2F", "Marvin3M", "Marty4M", "Mona5F", "Jan6M"};
    const std::vector<std::string> crew{"Dealer7M", "Boxman8M", "Stickman9M", "DealerWW", "PitbossEM"};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shippedCharacters())) {
        if (entry.path().extension() != ".acs") continue;
        ++files;
        const CharacterFileResult result = parseCharacterFile(contentOf(entry.path()));
        // ASSERT stops the test at the first file that fails to parse.
        ASSERT_TRUE(result.errors.empty()) << entry.path() << ": " << result.errors.front().text();
        EXPECT_GT(result.character->voice.speed, 0) << entry.path();
    }
    EXPECT_EQ(files, 11);
    for (const auto& [names, animations] : {std::pair{players, playerAnimations}, std::pair{crew, crewAnimations}})
        for (const std::string& name : names) {
            const auto character = parseCharacterFile(contentOf(shippedCharacters() / (name + ".acs"))).character;
            ASSERT_TRUE(character.has_value()) << name;
            for (const std::string& animation : animations)
                EXPECT_NE(character->animation(animation), nullptr) << name << " lacks " << animation;
        }
}

TEST(CharacterFile, TheWalkingDealersWalkEndsSoTheWalkInCanWaitForIt) {
    const auto dealer = parseCharacterFile(contentOf(shippedCharacters() / "DealerWW.acs")).character;
    ASSERT_TRUE(dealer.has_value());
    // The walk must not loop and must last at least 2000 ms, so it has an end for the walk-in to
    // wait on.
    EXPECT_FALSE(dealer->animation("walk")->loops);
    EXPECT_GE(dealer->animation("walk")->durationMilliseconds(), 2000);
}

TEST(CharacterFile, ATruncatedOrScrambledShippedFileGivesAResultNotACrash) {
    const std::string text = contentOf(shippedCharacters() / "Hal1M.acs");
    // At every 7th position, the file cut there is parsed only to see that the call returns. A
    // copy with that one byte changed to cut × 31, wrapped to a char, must give a character or
    // errors, never both and never neither.
    for (std::size_t cut = 0; cut < text.size(); cut += 7) {
        parseCharacterFile(text.substr(0, cut));
        std::string scrambled = text;
        scrambled[cut] = static_cast<char>(cut * 31);
        const CharacterFileResult result = parseCharacterFile(scrambled);
        EXPECT_NE(result.character.has_value(), !result.errors.empty());
    }
}

}  // namespace
}  // namespace rollwell
