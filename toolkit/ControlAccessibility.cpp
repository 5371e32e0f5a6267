#include "ControlAccessibility.h"

#include "Controls.h"

#include <QAccessibleWidget>

namespace {

// What a screen reader learns of a shape: its role and state; the name and the tooltip come from
// the widget. Only the board's keyboard cursor ever takes focus, and it has to be heard when it does.
class AccessibleShape : public QAccessibleWidget {
public:
    explicit AccessibleShape(TShape* shape)
        : QAccessibleWidget(shape, shape->accessibleRole())
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = widget()->hasFocus();
        return state;
    }
};

// Shapes speak for themselves; bevel lines are only there to be seen.
QAccessibleInterface* accessibleControls(const QString&, QObject* object)
{
    if (auto* shape = qobject_cast<TShape*>(object))
        return new AccessibleShape(shape);
    if (auto* bevel = qobject_cast<TBevel*>(object))
        return new QAccessibleWidget(bevel, QAccessible::Separator);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControls);
        return true;
    }();
    Q_UNUSED(installed);
}
