#pragma once

#include <QString>

#include <vector>

namespace rollwell {

// One line of the manual's contents: the page it leads to and its title.
struct HelpContentsEntry {
    QString title;
    QString page;  // the link as written: a file name in the help folder

    bool operator==(const HelpContentsEntry&) const = default;
};

// The links of the contents page in their order; the contents list of the
// help window is made from them, so the page and the list always agree.
std::vector<HelpContentsEntry> contentsEntries(const QString& contentsPageHtml);

}  // namespace rollwell
