// The disk quota dialog: record and picture quotas per channel, in GB, on copies of the 64
// quota records; a channel change or Confirm stores the fields and refuses quotas that add up
// to more than the disks hold (the selection returns to the channel being edited).  Calls no
// device.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/DiskQuota.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CDiskQuotaCfgClass;
}

class CDiskQuotaCfg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CDiskQuotaCfg(QWidget* parent);
    ~CDiskQuotaCfg() override;

    // Copies the 64 records and the disks, fills the dialog.  ipChannels may be null and is
    // read only here.
    void SetQuotaInfo(int loginId, const tagDEZ_DISK_QUOTA_CFG* quotas, uint8_t analogCount,
                      const tagDEZ_IPPARACFG_V40* ipChannels, const DEZ_HDCFG& disks);
    // The 64 records as edited.
    void GetQuotaInfo(tagDEZ_DISK_QUOTA_CFG* quotas) const;

public slots:
    void OnChannelCmbChanged(int iIndex);
    void OnSaveQuotaCfg();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowChannelQuotaInfo(int channel);
    void SavePreChannelQuotaInfo();
    bool CheckParam() const;
    int GetComboIndex(int channel) const;

    std::unique_ptr<DizidUiForMac::Ui_CDiskQuotaCfgClass> m_pUi;
    int m_nLoginId = -1;
    tagDEZ_DISK_QUOTA_CFG m_quotas[CDiskQuota::s_nChannels];
    std::vector<tagStorageChannel> m_channels;
    int m_nChannel = -1;
    int64_t m_nTotalGigabytes = 0;
};
