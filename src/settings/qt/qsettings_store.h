#pragma once

#include <QString>

#include "settings/settings_store.h"

namespace rollwell {

// The game's settings in an INI file through QSettings. A damaged or
// unreadable file reads as empty, so every reader takes its default. Only a
// plain file is opened: anything else in its place (a pipe would hold the
// game up for good) is neither read nor written, and `problem` says so.
class QSettingsStore final : public SettingsStore {
public:
    // The user's store of "1 Rollwell Game" (~/.config/1 Rollwell Game.ini).
    QSettingsStore();
    explicit QSettingsStore(QString filePath);

    std::string readSetting(std::string_view section, std::string_view key) const override;
    void writeSetting(std::string_view section, std::string_view key, std::string_view value) override;

    const QString& filePath() const { return filePath_; }
    // Why the file is left alone; empty while it can be used.
    std::string problem() const;

private:
    bool usable() const { return problem().empty(); }
    QString filePath_;
};

}  // namespace rollwell
