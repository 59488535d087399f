/*
 * Checks the rules of the sign-in name list: picking a listed name, removing one, and what stays
 * on disk afterwards. SignInTest supplies the state, a table, a window, recorded sounds and a data
 * folder. It also has helpers to write the list and purse files and to read the list back.
 */
#include "signin/name_list.h"

#include "sign_in_fixture.h"

namespace rollwell::testing {
namespace {

using NameListRules = SignInTest;

TEST_F(NameListRules, AClickedNameGoesIntoTheBoxAndOffersItsRemoval) {
    listNames({"Bob", "anna", "Carl"});
    state.names = readSignInList(folder());
    // Index 2 is the third name as the list holds it. Picking fills the box, remembers the index
    // and shows the Remove button.
    pickListedName(state, 2);
    EXPECT_EQ(state.nameBox, "Carl");
    EXPECT_EQ(state.selectedName, 2u);
    EXPECT_TRUE(state.removeShown);

    // A listed name longer than the box takes is cut as the box cuts it.
    state.names.add("Maximiliana Long");
    pickListedName(state, 3);
    EXPECT_EQ(state.nameBox, "Maximilian");
}

TEST_F(NameListRules, RemoveAlwaysSoundsTheErrorAndRewritesTheList) {
    struct Case {
        const char* what;
        std::vector<const char*> listed;
        std::optional<std::size_t> selected;
        RemoveOutcome outcome;
        std::vector<std::string> left;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"a selected name", {"anna", "Bob", "Carl"}, 1, RemoveOutcome::removed, {"anna", "Carl"}, {}},
        {"nothing selected", {"anna", "Bob"}, std::nullopt, RemoveOutcome::nothingSelected, {"anna", "Bob"},
         {selectNameToRemoveMessage}},
        {"an empty list", {}, std::nullopt, RemoveOutcome::listEmpty, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the list file first lets the exists check show that every outcome writes the
        // file again, even when nothing is removed or the list is empty.
        std::filesystem::remove(folder() / signInFileName);
        state = SignInState{};
        for (const char* name : c.listed) state.names.add(name);
        if (c.selected) pickListedName(state, *c.selected);
        sounds.played.clear();
        window.messages.clear();

        EXPECT_EQ(removeListedName(state, table, window, folder()), c.outcome);
        // The error sound plays exactly once for every outcome, including a successful removal.
        EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::error});
        EXPECT_EQ(state.names.names(), c.left);
        EXPECT_EQ(window.messages, c.messages);
        EXPECT_TRUE(std::filesystem::exists(folder() / signInFileName));
        EXPECT_EQ(listedInFile(), c.left);
    }
    EXPECT_EQ(std::string(selectNameToRemoveMessage), "Select a name to remove from the list!");
}

TEST_F(NameListRules, ARemovedNameEmptiesTheBoxHidesTheButtonAndKeepsItsPurseFile) {
    listNames({"anna", "Bob"});
    storePurse("Bob", Money::dollars(40), 2, 1, 0);
    state.names = readSignInList(folder());
    pickListedName(state, 1);
    removeListedName(state, table, window, folder());
    EXPECT_EQ(state.nameBox, "");
    EXPECT_FALSE(state.removeShown);
    EXPECT_FALSE(state.selectedName.has_value());
    // Removing a name from the list leaves that player's purse file in place.
    EXPECT_TRUE(std::filesystem::exists(folder() / "Bob_purse.dta"));
}

}  // namespace
}  // namespace rollwell::testing
