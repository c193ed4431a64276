#include "ui/configkit/FieldReveal.h"

#include "ui/configkit/FieldTable.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>

namespace qDizid
{
namespace ConfigKit
{

namespace
{
// Makes child the shown page of parent when parent pages its children.  A tab widget's pages
// sit in its own stack, which must be switched through the tab widget so that the tab follows.
void ShowChild(QWidget* parent, QWidget* child)
{
    if (auto* stack = qobject_cast<QStackedWidget*>(parent))
    {
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(child);
        else
            stack->setCurrentWidget(child);
    }
    else if (auto* box = qobject_cast<QToolBox*>(parent))
    {
        const int index = box->indexOf(child);
        if (index >= 0)
            box->setCurrentIndex(index);
    }
}
} // namespace

bool RevealField(QWidget* field)
{
    if (field == nullptr)
        return false;
    // From the outside in, so that an inner page's switch is not undone by an outer one's signal.
    std::vector<std::pair<QWidget*, QWidget*>> steps;
    for (QWidget* child = field; child->parentWidget() != nullptr && !child->isWindow();
         child = child->parentWidget())
        steps.emplace_back(child->parentWidget(), child);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        ShowChild(step->first, step->second);
    for (auto& step : steps)
    {
        if (auto* area = qobject_cast<QScrollArea*>(step.first->parentWidget()))
            area->ensureWidgetVisible(field);
    }
    field->setFocus();
    return true;
}

void ShowRefusal(QWidget* field, const QString& reason)
{
    if (!RevealField(field))
        return;
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), reason, field);
}

void ShowRefusal(const tagInvalidField& refused)
{
    ShowRefusal(refused.widget, refused.reason);
}

void ShowRefusal(const tagInvalidField& refused, bool takeFocus)
{
    if (refused.widget == nullptr)
        return;
    QWidget* const focused = refused.widget->window()->focusWidget();
    ShowRefusal(refused);
    if (takeFocus)
        return;
    if (focused != nullptr)
        focused->setFocus();
    else
        refused.widget->clearFocus();
}

} // namespace ConfigKit
} // namespace qDizid
