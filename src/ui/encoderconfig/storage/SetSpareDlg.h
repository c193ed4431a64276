// The spare disk dialog: makes one free disk a global spare or the spare of one array, as the
// device's capability allows, and closes accepted once the device took it.  The request runs
// under the busy dialog; a refusal is reported and the dialog stays open.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidSdk.h"
#include "ui/encoderconfig/storage/SpareChoice.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <array>
#include <memory>

class CCallRunner;
class QRadioButton;

namespace DizidUiForMac
{
class Ui_CSetSpareDlgClass;
}

class CSetSpareDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    // arrayList and capability may be null; both must outlive the dialog.
    CSetSpareDlg(int loginId, int diskNumber, const tagDEZ_ARRAY_LIST* arrayList,
                 const Dizid::RAID* capability, QWidget* parent, tagRaidSdk sdk = tagRaidSdk::Device());
    ~CSetSpareDlg() override;

private slots:
    void OnOK();

private:
    void ShowChoices();
    int TickedArray() const;

    std::unique_ptr<DizidUiForMac::Ui_CSetSpareDlgClass> m_pUi;
    int m_nLoginId;
    int m_nDiskNumber;
    CSpareChoice m_choice;
    tagRaidSdk m_sdk;
    CCallRunner* m_pRunner;
    // The eight array choices, then the global spare.
    std::array<QRadioButton*, 9> m_radios{};
};
