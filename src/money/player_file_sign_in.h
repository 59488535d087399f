#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "money/record_file_io.h"

namespace rollwell {

inline constexpr std::string_view signInFileName = "signIn.dta";
inline constexpr std::size_t maxSignInNames = 100;

// The names that have signed in, kept in alphabetical order with letter
// case ignored (ASCII letters; other characters by their UTF-8 bytes).
class SignInList {
public:
    // Adds a name unless it is empty or already listed exactly (letter case counts).
    bool add(std::string_view name);
    void remove(std::size_t index);
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};

// The records of "signIn.dta": one name per slot. Damaged and empty slots are skipped.
SignInList decodeSignInList(std::string_view bytes);
// The first 100 names, in list order.
std::string encodeSignInList(const SignInList& list);

// "signIn.dta" in the data folder: reading creates it empty when missing
// (but not the folder); a file that cannot be read gives an empty list and
// says why. Writing replaces it whole, creating the folder.
struct SignInListRead {
    SignInList list;
    PlainFileStatus status = PlainFileStatus::missing;
    std::string problem;
};
SignInListRead readSignInFile(const std::filesystem::path& dataFolder);
SignInList readSignInList(const std::filesystem::path& dataFolder);
RecordFileWrite writeSignInList(const std::filesystem::path& dataFolder, const SignInList& list);

}  // namespace rollwell
