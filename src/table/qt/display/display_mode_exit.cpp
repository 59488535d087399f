#include "table/qt/display/display_mode_exit.h"

#include <QCoreApplication>

#include "table/qt/display/display_mode_guard.h"
#include "table/qt/display/termination_signals.h"

namespace rollwell {

void giveBackDisplayModeAtEveryExit(DisplayModeGuard& guard) {
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [&guard] { guard.exit(); });
    // At once, not only when the loop unwinds: a wait inside a roll may hold it a while.
    onTerminationSignal([&guard] {
        guard.exit();
        QCoreApplication::quit();
    });
}

}  // namespace rollwell
