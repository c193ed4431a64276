// The array migration dialog: ticks free disks to add to an array and the level to migrate it
// to (the targets the capability allows for the array's level), and asks the device to migrate.
// UI thread only.
#pragma once

#include "ui/encoderconfig/storage/ArrayChangeDlg.h"

#include <memory>
#include <vector>

namespace Dizid
{
class RAID;
}

namespace DizidUiForMac
{
class Ui_CMigrateArrayDlgClass;
}

class CMigrateArrayDlg : public CArrayChangeDlg
{
    Q_OBJECT
public:
    // arrayInfo and diskList must outlive the dialog; capability may be null.
    CMigrateArrayDlg(int loginId, const tagDEZ_ARRAY_INFO* arrayInfo, const tagDEZ_PHY_DISK_LIST* diskList,
                     std::vector<int> allowedLevels, const Dizid::RAID* capability, QWidget* parent,
                     tagRaidSdk sdk = tagRaidSdk::Device());
    ~CMigrateArrayDlg() override;

    const DizidUiForMac::Ui_CMigrateArrayDlgClass& Ui() const { return *m_pUi; }

private:
    void OnOK() override;

    std::unique_ptr<DizidUiForMac::Ui_CMigrateArrayDlgClass> m_pUi;
    const tagDEZ_PHY_DISK_LIST* m_pDiskList;
};
