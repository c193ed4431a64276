#include "ui/encoderconfig/storage/RemoteBackup.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/encoderconfig/storage/BackupRules.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include "ui_RemoteBackup.h"

#include <algorithm>
#include <cstring>

namespace
{
template <size_t N>
void CopyDescription(char (&field)[N], const QByteArray& description)
{
    std::memset(field, 0, N);
    std::memcpy(field, description.constData(),
                std::min<size_t>(N - 1, static_cast<size_t>(description.size())));
}
} // namespace

CRemoteBackup::CRemoteBackup(QWidget* parent, tagBackupSdk sdk)
    : CDeviceBackupDlg(parent, std::move(sdk)), m_pUi(std::make_unique<DizidUiForMac::Ui_RemoteBackup>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(434, 310);
    tagControls controls;
    controls.disks = m_pUi->m_pcomboBoxDisk;
    controls.freeSpace = m_pUi->m_plabelFreeSpace;
    controls.progress = m_pUi->m_pprogressBar_Backup;
    controls.start = m_pUi->m_pStartBtn;
    controls.stop = m_pUi->m_pStopBtn;
    controls.lockedWhileRunning = {m_pUi->m_pStartBtn, m_pUi->m_pGetInfoBtn, m_pUi->m_pcomboBoxDisk,
                                   m_pUi->m_pcheckBoxPlayer};
    controls.diskToolTips = true;
    SetControls(std::move(controls));
    connect(m_pUi->m_pGetInfoBtn, &QPushButton::clicked, this, &CRemoteBackup::OnGetDiskInfo);
}

CRemoteBackup::~CRemoteBackup() = default;

void CRemoteBackup::SetBackupRecordInfo(int loginId, int32_t requiredMB,
                                        const tagDEZ_BACKUP_NAME_PARAM& record)
{
    SetLoginId(loginId);
    m_nRequired = requiredMB;
    m_record = record;
}

void CRemoteBackup::SetBackupSnapshotInfo(int loginId, int32_t requiredKB,
                                          const tagDEZ_BACKUP_PICTURE_PARAM& record)
{
    SetLoginId(loginId);
    m_nRequired = requiredKB;
    m_picture = record;
}

void CRemoteBackup::ShowBackup(bool isRecord)
{
    m_bRecord = isRecord;
    m_pUi->m_pcheckBoxPlayer->setVisible(isRecord);
    m_pUi->m_plabelRequireSpace->setText(qDizid::Backup::RequiredSpaceText(isRecord, m_nRequired));
    Prepare();
}

void CRemoteBackup::OnGetDiskInfo()
{
    ReadDiskList();
}

bool CRemoteBackup::AcceptsFreeSpace(int32_t freeMB)
{
    if (qDizid::Backup::NeededMB(m_bRecord, m_nRequired) < freeMB)
        return true;
    return CWarningDlg::CheckMessageInfo(
               tr("Backup"),
               tr("The files size is bigger then free space, are you sure you want to continue?"), this) == 1;
}

std::function<int(const tagBackupSdk&, int)> CRemoteBackup::StartCall(const QByteArray& description)
{
    const bool player = m_pUi->m_pcheckBoxPlayer->isChecked();
    if (m_bRecord)
    {
        tagDEZ_BACKUP_NAME_PARAM record = m_record;
        CopyDescription(record.diskDescription, description);
        record.backupPlayer = player ? 1 : 0;
        return [record](const tagBackupSdk& sdk, int login) { return sdk.backupRecords(login, record); };
    }
    tagDEZ_BACKUP_PICTURE_PARAM picture = m_picture;
    CopyDescription(picture.diskDescription, description);
    if (player)
        picture.backupPlayer = 1;
    return [picture](const tagBackupSdk& sdk, int login) { return sdk.backupPictures(login, picture); };
}

void CRemoteBackup::Tell(Message message, unsigned int error)
{
    switch (message)
    {
    case Message::NoDiskList:
        return qDizid::NoticeWithEvent(tr("Failed to get available backup disk information!"), this);
    case Message::SelectDisk:
        return qDizid::NoticeToast(QObject::tr("Please select backup device."), this);
    case Message::StartRefused:
    {
        const qDizid::Backup::tagRecordRefusal refusal = qDizid::Backup::RecordStartRefusal(error);
        if (refusal.eventRow)
            return qDizid::NoticeWithEvent(refusal.text, this);
        return qDizid::NoticeToast(refusal.text, this);
    }
    case Message::Complete:
        return qDizid::NoticeToast(QObject::tr("Backup is complete."), this);
    case Message::Abnormal:
        return qDizid::NoticeWithEvent(tr("File backup abnormal!"), this);
    }
}
