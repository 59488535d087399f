#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include <functional>

namespace rollwell::art {

// Small pictures (chips of 12 pixels, dice of 11) are drawn four times as
// large and scaled down, which keeps pips and edges round.
QImage supersampled(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint);

}  // namespace rollwell::art
