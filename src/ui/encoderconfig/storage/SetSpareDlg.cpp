#include "ui/encoderconfig/storage/SetSpareDlg.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"

#include "ui_SetSpareDlg.h"

#include <QPushButton>

namespace
{
constexpr int kArrayChoices = 8;
constexpr int kGlobalChoice = 8;
} // namespace

CSetSpareDlg::CSetSpareDlg(int loginId, int diskNumber, const tagDEZ_ARRAY_LIST* arrayList,
                           const Dizid::RAID* capability, QWidget* parent, tagRaidSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CSetSpareDlgClass>()), m_nLoginId(loginId),
      m_nDiskNumber(diskNumber), m_choice(arrayList, capability), m_sdk(std::move(sdk)),
      m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(400, 320);
    SetShowCloseBtn(true);
    m_radios = {m_pUi->m_pArray1Check, m_pUi->m_pArray2Check, m_pUi->m_pArray3Check,
                m_pUi->m_pArray4Check, m_pUi->m_pArray5Check, m_pUi->m_pArray6Check,
                m_pUi->m_pArray7Check, m_pUi->m_pArray8Check, m_pUi->m_pRadioGlobal};
    ShowChoices();
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CSetSpareDlg::OnOK);
}

CSetSpareDlg::~CSetSpareDlg() = default;

void CSetSpareDlg::ShowChoices()
{
    m_pUi->m_pPhysicalDiskLabel->setText(tr("Disk %1").arg(m_nDiskNumber + 1));
    const QStringList arrays = m_choice.Arrays();
    for (int i = 0; i < kArrayChoices; ++i)
    {
        m_radios[i]->setVisible(i < arrays.size());
        if (i < arrays.size())
            m_radios[i]->setText(arrays[i]);
    }
    m_pUi->m_pRadioGlobal->setVisible(m_choice.OffersGlobal());
    m_pUi->m_pRadioGlobal->setChecked(m_choice.GlobalTickedAtFirst());
}

int CSetSpareDlg::TickedArray() const
{
    for (int i = 0; i < kArrayChoices; ++i)
    {
        if (m_radios[i]->isChecked())
            return i;
    }
    return -1;
}

void CSetSpareDlg::OnOK()
{
    const std::optional<SpareDiskRequest> request =
        m_choice.Request(m_nDiskNumber, m_radios[kGlobalChoice]->isChecked(), TickedArray());
    if (!request || !MayChangeDevice(this))
        return;
    tagRaidCallResult result;
    const bool finished = m_pRunner->Run(tr("Set Spare"),
                                         [&](const tagBatchControl&)
                                         {
                                             result.ok = m_sdk.setSpareDisk(m_nLoginId, *request);
                                             result.error = result.ok ? 0 : m_sdk.lastError();
                                         });
    if (!finished)
        return;
    if (!result.ok)
        return qDizid::NoticeWithEvent(
            tr("Failed to set spare disk!") + " " + GetDudizavuErrorInfo(result.error), this);
    qDizid::NoticeToast(tr("Set spare disk succeed."), this);
    accept();
}
