#include "ui/timewidgets/TableDateEditors.h"

#include "ui/timewidgets/DateEdit.h"
#include "ui/timewidgets/DateTimeEdit.h"
#include "ui/widgets/views/view/TableDelegate.h"

namespace qDizid
{

void InstallTableDateEditors()
{
    CTableDelegate::CreateDateTimeEditor = [](QWidget* parent) -> QDateTimeEdit*
    { return new CDateTimeEdit(parent); };
    CTableDelegate::CreateDateEditor = [](QWidget* parent) -> QDateEdit* { return new CDateEdit(parent); };
}

} // namespace qDizid
