#include "ui/encoderconfig/channels/LinkList.h"

#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QHeaderView>

namespace Dizid
{
namespace LinkList
{
void Prepare(CTableView* list)
{
    list->SetColumnCount(1);
    list->header()->hide();
}

void Fill(CTableView* list, const std::vector<tagLinkRow>& rows, const std::vector<bool>& checks)
{
    for (size_t index = 0; index < rows.size(); ++index)
    {
        const int row = list->AddBottomLevelItem();
        list->SetText(row, 0, rows[index].text);
        list->SetCheckState(row, 0, index < checks.size() && checks[index]);
    }
}

std::vector<bool> Checks(const CTableView* list)
{
    std::vector<bool> checks;
    for (int row = 0; row < list->GetRowCount(); ++row)
        checks.push_back(list->SetIndex(row, 0, QModelIndex()).data(Qt::CheckStateRole).toInt() ==
                         Qt::Checked);
    return checks;
}

void SetChecks(CTableView* list, const std::vector<bool>& checks)
{
    for (int row = 0; row < list->GetRowCount() && row < int(checks.size()); ++row)
        list->SetCheckState(row, 0, checks[row]);
}
tagHandlingBoxes HandlingBoxesOf(const QWidget* form)
{
    const auto box = [form](const char* name)
    { return form->findChild<QCheckBox*>(QString::fromLatin1(name)); };
    tagHandlingBoxes boxes;
    boxes.monitor = box("m_pcheckBox_Monitor");
    boxes.audio = box("m_pcheckBox_Audio");
    boxes.center = box("m_pcheckBox_Upcenter");
    boxes.alarmOutput = box("m_pcheckBox_Alarmout");
    boxes.email = box("m_pcheckBox_Email");
    boxes.ftpPicture = box("m_pPicToFtpAlarmCheck");
    boxes.wirelessAudible = box("m_pWerelessAlarmCheck");
    return boxes;
}

void ShowHandling(const tagHandlingBoxes& boxes, const tagHandling& handling)
{
    const std::pair<QCheckBox*, bool> shown[] = {{boxes.monitor, handling.monitor},
                                                 {boxes.audio, handling.audio},
                                                 {boxes.center, handling.center},
                                                 {boxes.alarmOutput, handling.alarmOutput},
                                                 {boxes.email, handling.email},
                                                 {boxes.ftpPicture, handling.ftpPicture},
                                                 {boxes.wirelessAudible, handling.wirelessAudible}};
    for (const auto& [box, checked] : shown)
        if (box != nullptr)
            box->setChecked(checked);
}

tagHandling ShownHandling(const tagHandlingBoxes& boxes)
{
    const auto checked = [](const QCheckBox* box) { return box != nullptr && box->isChecked(); };
    tagHandling handling;
    handling.monitor = checked(boxes.monitor);
    handling.audio = checked(boxes.audio);
    handling.center = checked(boxes.center);
    handling.alarmOutput = checked(boxes.alarmOutput);
    handling.email = checked(boxes.email);
    handling.ftpPicture = checked(boxes.ftpPicture);
    handling.wirelessAudible = checked(boxes.wirelessAudible);
    return handling;
}
} // namespace LinkList
} // namespace Dizid
