/*
 * Builds the shared panel controls: each helper creates the widget as a child of the panel, names
 * it, places it at the given rectangle, and gives it the fonts and panelColour shades that make
 * panels read alike. Labels pass through one base helper before their look is set; check boxes and
 * option buttons share one template.
 */
#include "kit/qt/panel_looks.h"

#include <QCheckBox>
#include <QRadioButton>

#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

TextLabel* addLabel(QWidget* panel, const QString& name, const QString& text, const QRect& place) {
    auto* label = new TextLabel(name, panel);
    label->setText(text);
    label->setGeometry(place);
    return label;
}

// Fits any button type built from a caption and a parent, as QCheckBox and QRadioButton are.
template <class Choice>
Choice* addChoice(QWidget* panel, const QString& name, const QString& caption, const QRect& place) {
    auto* choice = new Choice(caption, panel);
    choice->setObjectName(name);
    choice->setGeometry(place);
    choice->setFont(tableFont(11, QFont::Bold));
    QPalette light = choice->palette();
    light.setColor(QPalette::WindowText, panelColour::caption);
    // A disabled choice keeps the caption hue with its brightness divided by 1.7, so it still
    // reads on the dark panel while looking unavailable.
    light.setColor(QPalette::Disabled, QPalette::WindowText, panelColour::caption.darker(170));
    choice->setPalette(light);
    return choice;
}

}  // namespace

TextLabel* addHeading(QWidget* panel, const QString& name, const QString& text, const QRect& place) {
    TextLabel* heading = addLabel(panel, name, text, place);
    heading->setFont(tableFont(13, QFont::Bold));
    heading->setTextColour(panelColour::heading);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

TextLabel* addCaption(QWidget* panel, const QString& name, const QString& text, const QRect& place) {
    TextLabel* caption = addLabel(panel, name, text, place);
    caption->setFont(tableFont(11));
    caption->setTextColour(panelColour::caption);
    return caption;
}

TextLabel* addFigureCell(QWidget* panel, const QString& name, const QRect& place) {
    // Starts empty; the figures are set later through the returned label.
    TextLabel* cell = addLabel(panel, name, QString(), place);
    cell->setFont(tableFont(12, QFont::Bold));
    cell->setBackgroundColour(panelColour::cell);
    cell->setTextColour(panelColour::figure);
    cell->setEdge(BevelLook::sunken);
    cell->setAlignment(Qt::AlignCenter);
    return cell;
}

Button3D* addButton(QWidget* panel, const QString& name, const QString& caption, const QRect& place) {
    // Button3D takes its name in the constructor, while the choices set it afterwards.
    auto* button = new Button3D(name, caption, panel);
    button->setGeometry(place);
    return button;
}

QCheckBox* addCheckBox(QWidget* panel, const QString& name, const QString& caption, const QRect& place) {
    return addChoice<QCheckBox>(panel, name, caption, place);
}

QRadioButton* addOptionButton(QWidget* panel, const QString& name, const QString& caption, const QRect& place) {
    return addChoice<QRadioButton>(panel, name, caption, place);
}

}  // namespace rollwell
