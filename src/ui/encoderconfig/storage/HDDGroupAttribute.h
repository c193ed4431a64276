// The disk group dialog: for each group on the device, which channels record to it.  The check
// boxes show the flags of the group shown; they are written into it when another group is
// chosen and on Confirm.  Works on a copy of the record; calls no device.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/StorageChannels.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_HDDGroupAttribute;
}

class CHDDGroupAttribute : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CHDDGroupAttribute(QWidget* parent);
    ~CHDDGroupAttribute() override;

    // The inputs, then ShowHDDGroupInfo; ipChannels may be null and is read only there.
    void SetGroupInfo(uint8_t analogCount, const DEZ_HDGROUP_CFG& groups,
                      const tagDEZ_IPPARACFG_V40* ipChannels);
    const DEZ_HDGROUP_CFG& Groups() const { return m_groups; }

public slots:
    void ShowHDDGroupInfo();
    void ShowRelatedChannelInfo();
    void GetGroupNO(int index);
    void SaveHDDGroupInfo();

private:
    void StoreChannels();

    std::unique_ptr<DizidUiForMac::Ui_HDDGroupAttribute> m_pUi;
    DEZ_HDGROUP_CFG m_groups;
    uint8_t m_nAnalogCount = 0;
    const tagDEZ_IPPARACFG_V40* m_pIpChannels = nullptr;
    std::vector<tagStorageChannel> m_channels;
    int m_nGroup = -1; // the entry shown
};
