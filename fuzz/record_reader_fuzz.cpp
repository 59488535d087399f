// Feeds arbitrary bytes to the player file readers, as a damaged or hostile
// "signIn.dta" or purse file would, and checks that what they read is
// written back within the format and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "money/player_file_purse.h"
#include "money/player_file_sign_in.h"

namespace {

using namespace rollwell;

void checkSignInList(std::string_view bytes) {
    // Once read and written, a list holds only names the file can keep.
    const SignInList list = decodeSignInList(encodeSignInList(decodeSignInList(bytes)));
    if (list.names().size() > maxSignInNames) __builtin_trap();
    if (decodeSignInList(encodeSignInList(list)).names() != list.names()) __builtin_trap();
}

void checkPurse(std::string_view bytes) {
    PurseRecord record;
    decodePurseRecord(bytes, record);
    PurseRecord again;
    decodePurseRecord(encodePurseRecord(record, record.startDate), again);
    // The purse goes through a double when read; beyond a billion dollars its last digits may not survive.
    const bool exactPurse =
        record.purse <= Money::dollars(1'000'000'000) && record.purse >= Money::dollars(-1'000'000'000);
    if ((exactPurse && again.purse != record.purse) || again.sessionNumber != record.sessionNumber ||
        again.sessionsWon != record.sessionsWon || again.sessionsLost != record.sessionsLost) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkSignInList(bytes);
    checkPurse(bytes);
    return 0;
}
