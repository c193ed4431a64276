#include "ui/encoderconfig/storage/DeviceLogBackup.h"

#include "ui/encoderconfig/storage/BackupRules.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include "ui_DeviceLogBackup.h"

#include <algorithm>
#include <cstring>

CDeviceLogBackup::CDeviceLogBackup(QWidget* parent, tagBackupSdk sdk)
    : CDeviceBackupDlg(parent, std::move(sdk)), m_pUi(std::make_unique<DizidUiForMac::Ui_CDeviceLogBackup>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(396, 271);
    tagControls controls;
    controls.disks = m_pUi->m_pcomboBoxDisk;
    controls.freeSpace = m_pUi->m_plabelFreeSpace;
    controls.progress = m_pUi->m_pprogressBarBackup;
    controls.start = m_pUi->m_ppushButtonStart;
    controls.stop = m_pUi->m_ppushButtonStop;
    controls.lockedWhileRunning = {m_pUi->m_ppushButtonStart, m_pUi->m_pcomboBoxDisk};
    SetControls(std::move(controls));
}

CDeviceLogBackup::~CDeviceLogBackup() = default;

void CDeviceLogBackup::SetBackupLogInfo(int loginId, const tagDEZ_BACKUP_LOG_PARAM& request)
{
    SetLoginId(loginId);
    m_request = request;
}

void CDeviceLogBackup::ShowBackup()
{
    Prepare();
}

std::function<int(const tagBackupSdk&, int)> CDeviceLogBackup::StartCall(const QByteArray& description)
{
    tagDEZ_BACKUP_LOG_PARAM request = m_request;
    std::memset(request.diskDescription, 0, sizeof request.diskDescription);
    std::memcpy(
        request.diskDescription, description.constData(),
        std::min<size_t>(sizeof request.diskDescription - 1, static_cast<size_t>(description.size())));
    return [request](const tagBackupSdk& sdk, int login) { return sdk.backupLog(login, request); };
}

void CDeviceLogBackup::Tell(Message message, unsigned int error)
{
    switch (message)
    {
    case Message::NoDiskList:
        qDizid::ShowErrorBox(tr("Error"), tr("Failed to get available backup disk information!"), this);
        return;
    case Message::SelectDisk:
        CWarningDlg::ShowMessageInfo(tr("Information"), tr("Please select backup device."), this);
        return;
    case Message::StartRefused:
    {
        const qDizid::Backup::tagLogRefusal refusal = qDizid::Backup::LogStartRefusal(error);
        CWarningDlg::ShowMessageInfo(refusal.title, refusal.text, this);
        return;
    }
    case Message::Complete:
        CWarningDlg::ShowMessageInfo(tr("Information"), tr("Backup is complete."), this);
        return;
    case Message::Abnormal:
        qDizid::ShowErrorBox(tr("Error"), tr("File backup abnormal!"), this);
        return;
    }
}
