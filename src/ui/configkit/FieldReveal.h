// Showing a refused field wherever it is: the pages of every stacked widget and the tabs of
// every tab widget above it are switched to it, then it takes the focus and the reason shows at
// it.  A page found by its widget, never by its object name.  UI thread.
#pragma once

#include "ui/widgets/base/DeviceText.h"

#include <QString>

class QWidget;
struct tagInvalidField;

namespace qDizid
{
namespace ConfigKit
{
// Switches the stacks and tabs above field to show it and focuses it; false for no widget.
bool RevealField(QWidget* field);
// RevealField, then the reason in a tool tip at the field.
void ShowRefusal(QWidget* field, const QString& reason);
void ShowRefusal(const tagInvalidField& refused);
// ShowRefusal; without takeFocus the focus goes back where it was (the field's page still shows).
void ShowRefusal(const tagInvalidField& refused, bool takeFocus);

// For dialogs without a field table: stores the text of edit in a device field, or shows the
// refusal at edit and leaves the field; false when refused.
template <size_t N>
bool StoreOrRefuse(const QString& text, char (&field)[N], QWidget* edit)
{
    const QString refusal = DeviceText::Write(text, field);
    if (!refusal.isEmpty())
        ShowRefusal(edit, refusal);
    return refusal.isEmpty();
}
} // namespace ConfigKit
} // namespace qDizid
