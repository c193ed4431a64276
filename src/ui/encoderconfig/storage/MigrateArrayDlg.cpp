#include "ui/encoderconfig/storage/MigrateArrayDlg.h"

#include "ui/encoderconfig/storage/ArrayChange.h"
#include "ui/encoderconfig/storage/ArrayCreation.h"

#include "ui_MigrateArrayDlg.h"

namespace
{
constexpr int kMigrateDataRole = 32;
}

CMigrateArrayDlg::CMigrateArrayDlg(int loginId, const tagDEZ_ARRAY_INFO* arrayInfo,
                                   const tagDEZ_PHY_DISK_LIST* diskList, std::vector<int> allowedLevels,
                                   const Dizid::RAID*, QWidget* parent, tagRaidSdk sdk)
    : CArrayChangeDlg(loginId, arrayInfo, parent, std::move(sdk)),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CMigrateArrayDlgClass>()), m_pDiskList(diskList)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(400, 320);
    ShowArray(m_pUi->m_pNameLabel, m_pUi->m_pDiskLabel);
    for (const int level : CArrayChange::MigrateLevels(allowedLevels, m_pArray->raidType))
        m_pUi->m_pTypeCombox->addItem(GetArrayTypeStr(level), level);
    CTableView* table = m_pUi->m_pDiskList;
    table->SetColumnCount(1);
    table->setHeaderHidden(true);
    for (const int entry : CArrayCreation::FreeDisks(*m_pDiskList))
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, tr("Disk %1").arg(m_pDiskList->entries[entry].diskNumber + 1));
        table->SetCheckState(row, 0, false);
        table->SetUserDefineData(row, 0, entry, kMigrateDataRole);
    }
}

CMigrateArrayDlg::~CMigrateArrayDlg() = default;

void CMigrateArrayDlg::OnOK()
{
    const CTableView* table = m_pUi->m_pDiskList;
    std::vector<uint16_t> disks;
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        const int entry = table->GetUserDefineData(row, 0, kMigrateDataRole).toInt();
        if (entry >= 0 && entry < 16)
            disks.push_back(m_pDiskList->entries[entry].diskNumber);
    }
    if (disks.empty())
        return RefuseDiskChoice(m_pUi->m_pDiskList, tr("Please select the physical disk."));
    const int level = m_pUi->m_pTypeCombox->currentData().toInt();
    Send([](const tagRaidSdk& sdk, int login, const tagDEZ_OPER_ARRAY_INFO& request)
         { return sdk.migrateArray(login, request); },
         CArrayChange::Request(*m_pArray, level, disks),
         tr("Array start to migrate, during the migrate process please do not pull out the physical "
            "disks.After migration completes, please reboot the device."),
         tr("Failed to migrate array!"));
}
