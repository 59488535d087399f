#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QCheckBox;
class QRadioButton;
class QWidget;

namespace rollwell {

class Button3D;
class TextLabel;

// The colours and controls the panels share, so every panel reads alike:
// gold headings, light captions, dark sunken cells with bright figures.
namespace panelColour {
inline const QColor heading{240, 206, 120};
inline const QColor caption{238, 226, 200};
inline const QColor cell{14, 10, 8};
inline const QColor figure{255, 214, 92};
}  // namespace panelColour

TextLabel* addHeading(QWidget* panel, const QString& name, const QString& text, const QRect& place);
TextLabel* addCaption(QWidget* panel, const QString& name, const QString& text, const QRect& place);
// An empty cell the model's figures are shown in.
TextLabel* addFigureCell(QWidget* panel, const QString& name, const QRect& place);
Button3D* addButton(QWidget* panel, const QString& name, const QString& caption, const QRect& place);
// Check boxes and option buttons with light captions on the dark panels.
QCheckBox* addCheckBox(QWidget* panel, const QString& name, const QString& caption, const QRect& place);
QRadioButton* addOptionButton(QWidget* panel, const QString& name, const QString& caption, const QRect& place);

}  // namespace rollwell
