// The dialog that edits what one alarm input of an encoding device triggers: handling methods,
// alarm outputs, recording channels and a PTZ action per channel.  It edits the opener's copies
// only; the opener takes m_struAlarmInCfg back when exec() returns 1.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/encoderconfig/channels/AlarmLinkLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QModelIndex>

#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_DlgAlarmAction;
}

class CAlarmAction : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CAlarmAction(QWidget* parent);
    ~CAlarmAction() override;

    // Inputs, set by the opener before ShowAlarmActionInfo.
    DEZ_ALARMINCFG_V30 m_struAlarmInCfg{};
    DEZ_DEVICECFG_V40 m_struDeviceCfg{};
    bool m_bIPParaCfgV40 = false;
    const tagDEZ_IPPARACFG_V40* m_pIPParaCfgV40 = nullptr;
    bool m_bIPParaCfgV31 = false;
    tagDEZ_IPPARACFG_V31 m_struIPParaCfgV31{};
    DEZ_ALARMOUTCFG_V30 m_struAlarmOutCfg[96]{};
    DEZ_IPALARMOUTCFG m_struIPAlarmOutCfg{};

public slots:
    void ShowAlarmActionInfo(bool bSupportFtp = false);
    void SaveAlarmActionInfo();
    void GetChannelNO(int index);
    void ShowPTZInfo();
    void ChangeStatePreset();
    void ChangeStatePatrol();
    void ChangeStatePattern();
    void SetAlarmOutState();
    void OnClickTree(QModelIndex topleftIndex, QModelIndex rightbottom);

private:
    Dizid::tagAlarmSources Sources() const;
    Dizid::tagPtzAction ShownPtz() const;
    void ChangePtzState(int kind);
    void HideForDecoder();

    std::unique_ptr<DizidUiForMac::Ui_DlgAlarmAction> m_pUi;
    bool m_bSupportFtp = false;
    int m_iCurrentPosition = 0;
    std::vector<Dizid::tagLinkRow> m_outputRows;
    std::vector<Dizid::tagLinkRow> m_channelRows;
    bool m_bLimiting = false;
};
