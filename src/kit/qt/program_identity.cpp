/*
 * Gives the window title and the version the build defines through the ROLLWELL_VERSION_ macros;
 * versionCaption turns {1, 4, 2} into "Version 1.4.2".
 */
#include "kit/qt/program_identity.h"

namespace rollwell {

QString programTitle() { return QStringLiteral("1 Rollwell Game"); }

ProgramVersion programVersion() {
    return {ROLLWELL_VERSION_MAJOR, ROLLWELL_VERSION_MINOR, ROLLWELL_VERSION_REVISION};
}

QString versionCaption(const ProgramVersion& version) {
    return QStringLiteral("Version %1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

}  // namespace rollwell
