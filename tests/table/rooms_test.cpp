/*
 * Tests how a room picture's file name gives its shown name and colour scheme, which scheme's
 * table sign a scheme shows, and which name is refused. It also checks that the chooser sorts
 * rooms and keeps files and shown names paired by index. Choosing a room writes the file name to
 * the "parameters" / "Craps Room" setting of an in-memory store, and a position the chooser lacks
 * writes nothing.
 */
#include "table/rooms.h"

#include <gtest/gtest.h>

#include "support/memory_settings_store.h"

namespace rollwell {
namespace {

struct RoomName {
    const char* fileName;
    const char* displayName;
    int scheme;
};

// Together these pin the rule down: the shown name is the file name without its last six
// characters, counted in characters, not bytes. The scheme is the character fifth from the end
// when it is a digit from 0 to 3, and 0 otherwise. For example, "NoBlank1.jpg" loses "k1.jpg" and
// keeps "NoBlan", and "1.jpg", at five characters, leaves an empty name but still gives scheme 1.
const RoomName roomNames[] = {
    {"Green Apple 0.jpg", "Green Apple", 0},
    {"Purple Palace 1.jpg", "Purple Palace", 1},
    {"Copper Canyon 2.jpg", "Copper Canyon", 2},
    {"Midnight Blue 3.jpg", "Midnight Blue", 3},
    {"Nowhere 4.jpg", "Nowhere", 0},  // digits beyond 3 have no colours
    {"Nowhere 9.jpg", "Nowhere", 0},
    {"Nowhere X.jpg", "Nowhere", 0},      // not a digit
    {"Shouty 1.JPG", "Shouty", 1},        // the pattern matches any case
    {"NoBlank1.jpg", "NoBlan", 1},        // six characters go whatever they are
    {"Café Noir 2.jpg", "Café Noir", 2},  // characters, not bytes
    {"Noël 1.jpg", "Noël", 1},
    {"é1.jpg", "", 1},  // the digit is the fifth character from the end
    {"€ 1.jpg", "€", 1},
    {"1.jpg", "", 1},
    {".jpg", "", 0},
    {"", "", 0},
};

TEST(Rooms, DisplayNameAndSchemeComeFromTheFileName) {
    for (const RoomName& r : roomNames) {
        EXPECT_EQ(roomDisplayName(r.fileName), r.displayName) << r.fileName;
        EXPECT_EQ(roomColourScheme(r.fileName), r.scheme) << r.fileName;
    }
}

// Schemes 0 to 2 show their own sign; scheme 3 falls back to sign 0.
TEST(Rooms, SchemeThreeShowsTheSignOfSchemeZero) {
    const int signs[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}};
    for (const auto& [scheme, sign] : signs) EXPECT_EQ(tableSignScheme(scheme), sign) << scheme;
}

// The refusal is exact and case-sensitive: a leading blank or an upper-case extension is enough to
// be kept.
TEST(Rooms, OnlyTheBareExtensionIsRefused) {
    EXPECT_TRUE(isRefusedRoom(".jpg"));
    EXPECT_FALSE(isRefusedRoom("Green Apple 0.jpg"));
    EXPECT_FALSE(isRefusedRoom(" .jpg"));
    EXPECT_FALSE(isRefusedRoom(".JPG"));
}

// "purple Palace" starts with a lower-case letter yet still comes last, so the sort ignores case.
// displayNames[i] is always the shown name of fileNames[i].
TEST(Rooms, ChooserSortsByNameAndKeepsBothListsInStep) {
    const RoomChooser chooser =
        roomChooser({"purple Palace 1.jpg", "Green Apple 0.jpg", "Copper Canyon 2.jpg", "Midnight Blue 3.jpg"});
    const std::vector<std::string> files{"Copper Canyon 2.jpg", "Green Apple 0.jpg", "Midnight Blue 3.jpg",
                                         "purple Palace 1.jpg"};
    const std::vector<std::string> shown{"Copper Canyon", "Green Apple", "Midnight Blue", "purple Palace"};
    EXPECT_EQ(chooser.fileNames, files);
    EXPECT_EQ(chooser.displayNames, shown);
}

// Names equal apart from case come out upper case first, whatever order they went in.
TEST(Rooms, NamesDifferingOnlyInCaseKeepAFixedOrder) {
    const RoomChooser one = roomChooser({"b 0.jpg", "B 0.jpg", "a 0.jpg"});
    const RoomChooser other = roomChooser({"a 0.jpg", "B 0.jpg", "b 0.jpg"});
    const std::vector<std::string> expected{"a 0.jpg", "B 0.jpg", "b 0.jpg"};
    EXPECT_EQ(one.fileNames, expected);
    EXPECT_EQ(other.fileNames, expected);
}

// Position 1 is counted in the sorted lists, where "Green Apple" comes before "Purple Palace".
TEST(Rooms, ChoosingARoomStoresItsFileName) {
    const RoomChooser chooser = roomChooser({"Green Apple 0.jpg", "Purple Palace 1.jpg"});
    MemorySettingsStore store;
    EXPECT_EQ(chooseRoom(chooser, 1, store), "Purple Palace 1.jpg");
    EXPECT_EQ(store.readSetting("parameters", "Craps Room"), "Purple Palace 1.jpg");
}

// -1, one past the end and far past the end all return nullopt and leave the setting empty.
TEST(Rooms, APositionTheChooserDoesNotHaveChangesNothing) {
    const RoomChooser chooser = roomChooser({"Green Apple 0.jpg"});
    for (int position : {-1, 1, 7}) {
        MemorySettingsStore store;
        EXPECT_EQ(chooseRoom(chooser, position, store), std::nullopt) << position;
        EXPECT_EQ(store.readSetting("parameters", "Craps Room"), "") << position;
    }
}

}  // namespace
}  // namespace rollwell
