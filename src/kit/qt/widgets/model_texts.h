#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "base/colour.h"

namespace rollwell {

// The rule layer's texts and colours as the widgets take them.
inline QString shown(const std::string& text) { return QString::fromStdString(text); }
inline QString shown(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline QColor shown(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace rollwell
