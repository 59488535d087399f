/*
 * A topic name must be 1 to 64 lower-case letters, digits or underscores, and its page file is the
 * name plus ".html".
 */
#include "help/qt/help_topics.h"

#include <QRegularExpression>

namespace rollwell {

bool isHelpTopicName(const QString& topic) {
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9_]{1,64}$"));
    return plainName.match(topic).hasMatch();
}

QString helpPageFileName(const QString& topic) { return topic + QStringLiteral(".html"); }

}  // namespace rollwell
