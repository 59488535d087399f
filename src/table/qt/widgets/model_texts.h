#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "money/label_colour.h"

namespace rollwell {

// The rule layer's texts and colours as the widgets take them.
inline QString shown(const std::string& text) { return QString::fromStdString(text); }
inline QColor shown(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace rollwell
