/*
 * Keeps each setting under the key "section/key" in an INI file, opening a new QSettings on the
 * stored path for every read and write. Before either, problem() checks the path with
 * std::filesystem; any reason it returns makes reads give empty text and writes do nothing.
 */
#include "settings/qt/qsettings_store.h"

#include <QFile>
#include <QSettings>
#include <filesystem>

namespace rollwell {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QSettings takes the slash as a group path: section "parameters" and key "Bankroll" become
// "parameters/Bankroll".
QString keyPath(std::string_view section, std::string_view key) {
    return fromUtf8(section) + u'/' + fromUtf8(key);
}

// Only the file name QSettings picks for a user-scope INI store of the application name is kept.
QString userSettingsPath() {
    const QString application = fromUtf8(settingsApplication);
    return QSettings(QSettings::IniFormat, QSettings::UserScope, application).fileName();
}

}  // namespace

QSettingsStore::QSettingsStore() : filePath_(userSettingsPath()) {}

QSettingsStore::QSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

std::string QSettingsStore::problem() const {
    std::error_code error;
    // The error_code overload does not throw; a failed query other than not-found leaves a type
    // that is neither regular nor not_found, so the file counts as unusable.
    const auto status = std::filesystem::status(QFile::encodeName(filePath_).toStdString(), error);
    const bool plainOrMissing =
        status.type() == std::filesystem::file_type::regular || status.type() == std::filesystem::file_type::not_found;
    return plainOrMissing ? std::string() : std::string("it is not a plain file");
}

// A fresh QSettings per call: the file is read anew every time and each
// write is on disk before the call returns.
std::string QSettingsStore::readSetting(std::string_view section, std::string_view key) const {
    if (!usable()) return {};
    const QSettings settings(filePath_, QSettings::IniFormat);
    return settings.value(keyPath(section, key)).toString().toStdString();
}

void QSettingsStore::writeSetting(std::string_view section, std::string_view key, std::string_view value) {
    if (!usable()) return;
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.setValue(keyPath(section, key), fromUtf8(value));
    settings.sync();
}

}  // namespace rollwell
