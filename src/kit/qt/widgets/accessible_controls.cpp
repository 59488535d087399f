/*
 * Gives screen readers a name, role, description and press action for the game's own label and
 * shape-button widgets, through an accessibility factory installed once. Clickable labels act as
 * buttons and plain ones as static text; named labels read their name and then their text.
 */
#include "kit/qt/widgets/accessible_controls.h"

#include <QAccessibleWidget>

#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

// Offered as the description only where the game set none.
const char* const pressHint = "Press Enter or Space to choose it.";

// A name set by the game wins; otherwise what the control shows.
QString nameOr(const QWidget& widget, const QString& shownText) {
    return widget.accessibleName().isEmpty() ? shownText : widget.accessibleName();
}

class AccessibleTextLabel : public QAccessibleWidget {
public:
    explicit AccessibleTextLabel(TextLabel* label)
        : QAccessibleWidget(label, label->isClickable() ? QAccessible::Button : QAccessible::StaticText) {}

    // Read again on each call, so a label that becomes clickable after its interface was made is
    // reported as a button.
    QAccessible::Role role() const override {
        return label().isClickable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return labelName();
        if (t == QAccessible::Description && label().accessibleDescription().isEmpty() && label().isClickable())
            return QString::fromLatin1(pressHint);
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return label().isClickable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        // Pressing a label that is no longer clickable does nothing.
        if (action == pressAction() && label().isClickable()) emit label().clicked();
    }

private:
    // Interfaces of this kind are made only for TextLabel objects, so the cast holds.
    TextLabel& label() const { return *static_cast<TextLabel*>(widget()); }
    // A named cell reads its name and then what it shows: "Field Bet: $ 5.00".
    QString labelName() const {
        const QString shown = label().text().trimmed();
        if (label().accessibleName().isEmpty()) return shown;
        // With a name but no shown text, only the name is read.
        return shown.isEmpty() ? label().accessibleName() : label().accessibleName() + QStringLiteral(": ") + shown;
    }
};

class AccessibleShapeButton : public QAccessibleWidget {
public:
    explicit AccessibleShapeButton(ShapeButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return nameOr(button(), button().caption());
        if (t == QAccessible::Description && button().accessibleDescription().isEmpty())
            return QString::fromLatin1(pressHint);
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Any action name other than the press action is ignored.
        if (action == pressAction()) emit button().clicked();
    }

private:
    ShapeButton& button() const { return *static_cast<ShapeButton*>(widget()); }
};

QAccessibleInterface* tableControlInterface(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TextLabel*>(object)) return new AccessibleTextLabel(label);
    if (auto* button = qobject_cast<ShapeButton*>(object)) return new AccessibleShapeButton(button);
    // Returning null leaves every other object to Qt's other factories and built-in interfaces.
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    // The static initialiser runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(tableControlInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace rollwell
