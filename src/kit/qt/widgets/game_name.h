#pragma once

#include <QString>

namespace rollwell {

// A control's game name is its objectName: the name alone, or for a member
// of an indexed group the group's name, an underscore and the index
// (fxl_statsInfo_3), so handlers and tests find each member by name.
inline QString gameName(const char* group) {
    return QString::fromLatin1(group);
}
inline QString gameName(const char* group, int index) {
    return QString::fromLatin1(group) + u'_' + QString::number(index);
}

}  // namespace rollwell
