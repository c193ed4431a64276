// The Holiday page of the encoder configuration dialog: the device's holiday table in the
// holiday model, read in the background the first time the page is shown.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/configkit/CallRunner.h"
#include "ui/configkit/PageHost.h"
#include "ui/encoderconfig/channels/HolidayConfig.h"
#include "ui/encoderconfig/channels/HolidayTempModel.h"

#include <QTreeView>

bool CDeviceConfig::ChangePagetoHoliday()
{
    return ShowPage(qDizid::EncoderConfig::PageHoliday);
}

bool CDeviceConfig::LoadHolidayPage()
{
    // The model is made once; a later load (the settings read again) reads its table again.
    if (m_pHolidayModel == nullptr)
        MakeHolidayModel();
    // The model reads the table off the UI thread; its columns appear with the rows.
    m_pHolidayModel->Load(*m_pRunner,
                          [this](bool)
                          {
                              // The index column fits its header; all six fit the page's width
                              // inside its margins.
                              const int widths[] = {56, 180, 60, 140, 140, 48};
                              for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
                                  ui->m_pHolidayTreeView->setColumnWidth(column, widths[column]);
                          });
    return true;
}

void CDeviceConfig::MakeHolidayModel()
{
    m_pHolidayModel = new CHolidayTempModel(UserId(), this, m_calls.records);
    m_pHolidayModel->setObjectName(QStringLiteral("m_pHolidayModel"));
    ui->m_pHolidayTreeView->setModel(m_pHolidayModel);
    ui->m_pHolidayTreeView->setRootIsDecorated(false);
    connect(ui->m_pHolidayTreeView, &QTreeView::clicked, this, &CDeviceConfig::OnSlotClickAction);
    // The table is the page's record: its list entry is marked while the table differs.
    if (CConfigPage* page = m_pHost->MadePage(qDizid::EncoderConfig::PageHoliday))
        page->AddRecord(m_pHolidayModel->Record());
}

namespace
{
constexpr int s_nHolidayEditColumn = 5;
constexpr int s_nHolidayLogEntry = 1217;
} // namespace

void CDeviceConfig::OnSlotClickAction(const QModelIndex& index)
{
    // A table that could not be read has no rows, so no editor opens on it.
    if (m_pHolidayModel == nullptr || !index.isValid() || index.column() != s_nHolidayEditColumn)
        return;
    CHolidayConfig editor(m_pHolidayModel, index.row(), this);
    if (editor.exec() == QDialog::Accepted)
        MarkPageChanged(qDizid::EncoderConfig::PageHoliday);
}

bool CDeviceConfig::HolidaysChanged() const
{
    return m_pHolidayModel != nullptr && m_pHolidayModel->Record().IsDirty();
}

void CDeviceConfig::SaveHolidayTable()
{
    // The model writes its table only when it changed; a failed write stays pending.
    if (m_pHolidayModel == nullptr)
        return;
    if (!m_pHolidayModel->Save(*m_pRunner, tr("Saving...")))
    {
        m_iSaveStatus[qDizid::EncoderSave::SlotHoliday] = -1;
        return;
    }
    // The alarm page names its schedules as the editor now shows them (the save reloads it).
    FollowHolidays(m_pHolidayModel->Record().Working<tagDEZ_HOLIDAY_PARAM_CFG>());
    if (m_calls.operationLog)
        m_calls.operationLog(UserId(), s_nHolidayLogEntry, QObject::tr("Holiday Param Configuration"));
}
