// The alarm-output and record-channel lists of the alarm linkage dialogs (one column, no header,
// each row a text with a check box) and their handling-method check boxes.  UI thread.
#pragma once

#include "ui/encoderconfig/channels/AlarmLinkLogic.h"

#include <vector>

class CTableView;
class QCheckBox;
class QWidget;

namespace Dizid
{
namespace LinkList
{
void Prepare(CTableView* list);
void Fill(CTableView* list, const std::vector<tagLinkRow>& rows, const std::vector<bool>& checks);
std::vector<bool> Checks(const CTableView* list);
void SetChecks(CTableView* list, const std::vector<bool>& checks);

// The handling-method check boxes of a form.
struct tagHandlingBoxes
{
    QCheckBox* monitor = nullptr;
    QCheckBox* audio = nullptr;
    QCheckBox* center = nullptr;
    QCheckBox* alarmOutput = nullptr;
    QCheckBox* email = nullptr;
    QCheckBox* ftpPicture = nullptr;
    QCheckBox* wirelessAudible = nullptr;
};
// The boxes by their object names in the form; those the form lacks stay null.
tagHandlingBoxes HandlingBoxesOf(const QWidget* form);
void ShowHandling(const tagHandlingBoxes& boxes, const tagHandling& handling);
tagHandling ShownHandling(const tagHandlingBoxes& boxes);
} // namespace LinkList
} // namespace Dizid
