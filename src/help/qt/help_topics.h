#pragma once

#include <QString>

namespace rollwell {

// The manual's pages by name: a topic is the name of its page in the help
// folder without ".html".
namespace helpTopic {
inline const QString contents = QStringLiteral("index");
// The page the game's Help button opens.
inline const QString howToPlay = QStringLiteral("how_to_play");
}  // namespace helpTopic

// A topic names a page only with lower-case letters, digits and "_", so no
// name given from outside reaches a file beyond the help folder.
bool isHelpTopicName(const QString& topic);
QString helpPageFileName(const QString& topic);

}  // namespace rollwell
