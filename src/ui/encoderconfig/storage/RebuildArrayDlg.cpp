#include "ui/encoderconfig/storage/RebuildArrayDlg.h"

#include "ui/encoderconfig/storage/ArrayChange.h"
#include "ui/encoderconfig/storage/ArrayCreation.h"

#include "ui_RebuildArrayDlg.h"

namespace
{
constexpr int kRebuildDataRole = 32;
}

CRebuildArrayDlg::CRebuildArrayDlg(int loginId, const tagDEZ_ARRAY_INFO* arrayInfo,
                                   const tagDEZ_PHY_DISK_LIST* diskList, QWidget* parent, tagRaidSdk sdk)
    : CArrayChangeDlg(loginId, arrayInfo, parent, std::move(sdk)),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CRebuildArrayDlgClass>()), m_pDiskList(diskList)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(350, 260);
    ShowArray(m_pUi->m_pNameLabel, m_pUi->m_pDiskLabel);
    m_pUi->m_pTypeLabel->setText(GetArrayTypeStr(m_pArray->raidType));
    for (const int entry : CArrayCreation::FreeDisks(*m_pDiskList))
    {
        m_pUi->m_pDiskCmb->addItem(tr("Disk %1").arg(m_pDiskList->entries[entry].diskNumber + 1));
        m_pUi->m_pDiskCmb->setItemData(m_pUi->m_pDiskCmb->count() - 1, entry, kRebuildDataRole);
    }
    if (m_pUi->m_pDiskCmb->count() > 0)
        m_pUi->m_pDiskCmb->setCurrentIndex(0);
}

CRebuildArrayDlg::~CRebuildArrayDlg() = default;

void CRebuildArrayDlg::OnOK()
{
    const int entry =
        m_pUi->m_pDiskCmb->currentIndex() < 0 ? -1 : m_pUi->m_pDiskCmb->currentData(kRebuildDataRole).toInt();
    if (entry < 0 || entry >= 16)
        return RefuseDiskChoice(m_pUi->m_pDiskCmb, tr("Please select the physical disk."));
    Send([](const tagRaidSdk& sdk, int login, const tagDEZ_OPER_ARRAY_INFO& request)
         { return sdk.rebuildArray(login, request); },
         CArrayChange::Request(*m_pArray, m_pArray->raidType, {m_pDiskList->entries[entry].diskNumber}),
         // The device starts the rebuild; the array's task column shows how far it got.
         tr("The array's rebuild has started."), tr("Failed to rebuild array!"));
}
