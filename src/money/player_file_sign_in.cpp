/*
 * Keeps the signed-in names sorted with ASCII case folded, and moves them to and from the sign-in
 * file, one name per slot. Decoding adds each readable slot through SignInList::add, so empty and
 * duplicate names drop out. The order is rebuilt whatever order the file held.
 */
#include "money/player_file_sign_in.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "money/record_slots.h"

namespace rollwell {
namespace {

// A list never written by this game can be of any size; more than this is
// no sign-in list.
constexpr std::size_t maxSignInFileBytes = std::size_t{1} << 20;

std::string foldedCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Alphabetical with letter case ignored; names equal but for case by their bytes.
bool listedBefore(const std::string& a, const std::string& b) {
    const std::string foldedA = foldedCase(a);
    const std::string foldedB = foldedCase(b);
    // Ties on folded text fall back to the raw bytes: "Bob" and "bob" fold equal, and 'B' sorts
    // below 'b', so "Bob" comes first.
    return std::tie(foldedA, a) < std::tie(foldedB, b);
}

}  // namespace

bool SignInList::add(std::string_view name) {
    if (name.empty() || std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
    const std::string entry(name);
    // upper_bound places the name after any equal entries, which keeps the list sorted.
    names_.insert(std::upper_bound(names_.begin(), names_.end(), entry, listedBefore), entry);
    return true;
}

void SignInList::remove(std::size_t index) {
    // An index past the end is ignored.
    if (index < names_.size()) names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(index));
}

SignInList decodeSignInList(std::string_view bytes) {
    const RecordReader reader(bytes);
    SignInList list;
    for (std::size_t slot = 1; slot <= reader.slotCount(); ++slot) {
        if (const std::optional<std::string> name = reader.text(slot)) list.add(*name);
    }
    return list;
}

std::string encodeSignInList(const SignInList& list) {
    RecordWriter writer;
    const std::vector<std::string>& names = list.names();
    // Names past the hundredth are left out of the file.
    for (std::size_t i = 0; i < names.size() && i < maxSignInNames; ++i) writer.text(names[i]);
    return writer.bytes();
}

SignInListRead readSignInFile(const std::filesystem::path& dataFolder) {
    PlainFileRead read = readRecordFile(dataFolder / signInFileName, maxSignInFileBytes);
    SignInListRead result{{}, read.status, std::move(read.problem)};
    // Any other status leaves the list empty.
    if (read.status == PlainFileStatus::read) result.list = decodeSignInList(read.bytes);
    return result;
}

SignInList readSignInList(const std::filesystem::path& dataFolder) {
    return readSignInFile(dataFolder).list;
}

RecordFileWrite writeSignInList(const std::filesystem::path& dataFolder, const SignInList& list) {
    return replaceRecordFile(dataFolder / signInFileName, encodeSignInList(list));
}

}  // namespace rollwell
