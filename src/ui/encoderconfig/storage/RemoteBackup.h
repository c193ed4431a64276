// The backup of record files or pictures onto a backup disk of the device: the disk chosen, the
// space the files need beside its free space, the device's progress each second, Stop.  Results
// and refusals go out as notices.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/DeviceBackupDlg.h"

#include <cstdint>
#include <memory>

namespace DizidUiForMac
{
class Ui_RemoteBackup;
}

class CRemoteBackup : public CDeviceBackupDlg
{
    Q_OBJECT
public:
    explicit CRemoteBackup(QWidget* parent, tagBackupSdk sdk = tagBackupSdk::Device());
    ~CRemoteBackup() override;

    void SetBackupRecordInfo(int loginId, int32_t requiredMB, const tagDEZ_BACKUP_NAME_PARAM& record);
    void SetBackupSnapshotInfo(int loginId, int32_t requiredKB, const tagDEZ_BACKUP_PICTURE_PARAM& record);
    // Prepares the dialog for record files (true) or pictures and reads the disk list.
    void ShowBackup(bool isRecord);

public slots:
    void OnGetDiskInfo();

protected:
    void Tell(Message message, unsigned int error) override;
    bool AcceptsFreeSpace(int32_t freeMB) override;
    std::function<int(const tagBackupSdk&, int login)> StartCall(const QByteArray& description) override;

private:
    std::unique_ptr<DizidUiForMac::Ui_RemoteBackup> m_pUi;
    tagDEZ_BACKUP_NAME_PARAM m_record{};
    tagDEZ_BACKUP_PICTURE_PARAM m_picture{};
    int64_t m_nRequired = 0; // MB for record files, KB for pictures
    bool m_bRecord = true;
};
