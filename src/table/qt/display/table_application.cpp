/*
 * Makes the QApplication, measures the screen through it and, where the table needs another scale,
 * makes it again with QT_SCALE_FACTOR set. Measuring needs a live application, and the factor
 * takes effect only in a new one.
 */
#include "table/qt/display/table_application.h"

#include <QApplication>
#include <QScreen>
#include <cmath>

#include "settings/qt/qsettings_store.h"
#include "settings/setting_values.h"
#include "table/display_fit.h"
#include "table/qt/display/platform_display_backend.h"

namespace rollwell {
namespace {

constexpr const char* scaleFactorVariable = "QT_SCALE_FACTOR";

// The scale the desktop's user asked of Qt programs, if any.
double askedScaleFactor() {
    bool number = false;
    const double asked = qEnvironmentVariable(scaleFactorVariable).toDouble(&number);
    // A value that is not a number, is infinite, or is not above zero counts as 1.
    return number && std::isfinite(asked) && asked > 0 ? asked : 1.0;
}

DisplayFit fitOfThisScreen(const QString& settingsFile) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    const std::unique_ptr<DisplayBackend> backend = platformDisplayBackend();
    // An empty path reads the default store.
    const QSettingsStore store = settingsFile.isEmpty() ? QSettingsStore() : QSettingsStore(settingsFile);
    return fitDisplay({backend->currentMode(), backend->displayModes(), ratio, backend->usableArea(ratio)},
                      readSwitch(store, setting::keepScreenResolution));
}

}  // namespace

TableApplication::TableApplication(int argc, char** argv, const QString& settingsFile)
    : arguments_(argv, argv + argc) {
    make();
    const double over = fitOfThisScreen(settingsFile).scaleOverDesktop;
    // A scale within rounding of 1 keeps the first application.
    if (std::abs(over - 1.0) < 1e-9) return;
    scaleOverDesktop_ = over;
    // Qt reads the factor only while it makes the application.
    qputenv(scaleFactorVariable, QByteArray::number(askedScaleFactor() * over, 'g', 12));
    // The old application is destroyed before the new one is made, since Qt allows only one at a
    // time.
    application_.reset();
    make();
}

TableApplication::~TableApplication() = default;

void TableApplication::make() {
    // The arguments are copied afresh for each application, since an earlier one may have removed
    // options from given_; the trailing null keeps argv[argc] null.
    given_ = arguments_;
    given_.push_back(nullptr);
    givenCount_ = static_cast<int>(arguments_.size());
    application_ = std::make_unique<QApplication>(givenCount_, given_.data());
}

}  // namespace rollwell
