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
    ShowFieldRefusal(widget, message, focus);
    return true;
}

void ShowFieldRefusal(QWidget* field, const QString& message, bool focus)
{
    if (focus)
        field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), message, field);
}

} // namespace qDizid
