#pragma once

#include <string>
#include <string_view>

namespace rollwell {

// The name of a player's purse file inside the "Data" folder.
//
// A name that any common file system takes as it is keeps the plain form
// name + "_purse.dta", so existing files still open. Any other name (one
// with a control character or one of / \ : * ? " < > |, one whose file name
// would begin with a device name such as "nul.txt", or one too long for a
// file name) is written escaped: each of those bytes, and every "%", "." and
// "~", becomes "%" and two hex digits, followed by "_purse.esc.dta". The
// escape can be undone and its ending is never that of a plain name, so two
// names never share a file. An escaped name too long for a file name keeps
// its beginning and ends in "~" and 16 hex digits of the whole name's
// FNV-1a hash.
std::string purseFileName(std::string_view playerName);

}  // namespace rollwell
