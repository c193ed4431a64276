#include "ui/netdialogs/FieldRefusal.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QKeyEvent>
#include <QWidget>

namespace qDizid
{

bool IsConfirmKey(const QKeyEvent* event)
{
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

bool ShowFieldRefusal(QWidget* dialog, const QString& field, const QString& message, bool focus)
{
    auto* widget = dialog->findChild<QWidget*>(field);
    if (widget == nullptr)
        return false;
    if (focus)
        widget->setFocus();
    CToolTip::showText(widget->mapToGlobal(QPoint(0, 0)), message, widget);
    return true;
}

} // namespace qDizid
