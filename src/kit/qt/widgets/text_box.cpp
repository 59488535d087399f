/*
 * A read-only plain text box that never takes focus. setColours writes the palette so the text,
 * the background and the scroll bar share the box's colours, and the colour getters read them back
 * from it. setText replaces the text and, while an accessibility client is active, reports the new
 * value.
 */
#include "kit/qt/widgets/text_box.h"

#include <QAccessible>

#include "kit/qt/widgets/table_font.h"

namespace rollwell {

TextBox::TextBox(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
    setFont(tableFont(11));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // There is no selection, no caret and no Tab focus; the box only shows text.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    document()->setDocumentMargin(3);
}

void TextBox::setColours(const QColor& text, const QColor& background) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, background);
    // The scroll bar in the box's own colours rather than the desktop's.
    colours.setColor(QPalette::Window, background.darker(130));
    colours.setColor(QPalette::Button, background.lighter(150));
    colours.setColor(QPalette::ButtonText, text);
    setPalette(colours);
}

void TextBox::setText(const QString& text) {
    setPlainText(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, text);
        QAccessible::updateAccessibility(&changed);
    }
}

QColor TextBox::textColour() const {
    return palette().color(QPalette::Text);
}

QColor TextBox::backgroundColour() const {
    return palette().color(QPalette::Base);
}

}  // namespace rollwell
