#pragma once

#include <QString>

namespace rollwell {

// Who the program is: the title its windows and message boxes carry and the
// version the build gives it.
QString programTitle();

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};
// The project's version, as the build was told it.
ProgramVersion programVersion();

// "Version 0.1.0".
QString versionCaption(const ProgramVersion& version);

}  // namespace rollwell
