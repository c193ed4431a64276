// The backup of the device log of some disks onto a backup disk of the device: as the record
// backup, without a required size or player, every message a box with a title.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/DeviceBackupDlg.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CDeviceLogBackup;
}

class CDeviceLogBackup : public CDeviceBackupDlg
{
    Q_OBJECT
public:
    explicit CDeviceLogBackup(QWidget* parent, tagBackupSdk sdk = tagBackupSdk::Device());
    ~CDeviceLogBackup() override;

    void SetBackupLogInfo(int loginId, const tagDEZ_BACKUP_LOG_PARAM& request);
    void ShowBackup();

protected:
    void Tell(Message message, unsigned int error) override;
    std::function<int(const tagBackupSdk&, int login)> StartCall(const QByteArray& description) override;

private:
    std::unique_ptr<DizidUiForMac::Ui_CDeviceLogBackup> m_pUi;
    tagDEZ_BACKUP_LOG_PARAM m_request{};
};
