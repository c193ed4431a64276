// The array rebuild dialog: picks one free disk and asks the device to rebuild the array onto
// it.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/ArrayChangeDlg.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CRebuildArrayDlgClass;
}

class CRebuildArrayDlg : public CArrayChangeDlg
{
    Q_OBJECT
public:
    // arrayInfo and diskList must outlive the dialog.
    CRebuildArrayDlg(int loginId, const tagDEZ_ARRAY_INFO* arrayInfo, const tagDEZ_PHY_DISK_LIST* diskList,
                     QWidget* parent, tagRaidSdk sdk = tagRaidSdk::Device());
    ~CRebuildArrayDlg() override;

    const DizidUiForMac::Ui_CRebuildArrayDlgClass& Ui() const { return *m_pUi; }

private:
    void OnOK() override;

    std::unique_ptr<DizidUiForMac::Ui_CRebuildArrayDlgClass> m_pUi;
    const tagDEZ_PHY_DISK_LIST* m_pDiskList;
};
