// The dialog that edits how an ATM device finds its transaction packets: start and stop
// identifiers and the packet filter.  It edits a copy of the frame format record's packet
// identification block, taken back by the opener when exec() returns 1.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"
#include "ui/encoderconfig/channels/AtmLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CPacketSetClass;
}

class CPacketSet : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CPacketSet(QWidget* parent);
    ~CPacketSet() override;

    void SetPacketInfo();
    // The HEX rule: 1 odd length, 2 a character that is no hexadecimal digit, else 0.
    int CheckHex(QString text) const { return Dizid::CAtmLogic::CheckHex(text); }

    DEZ_ATM_PACKET_ID m_struPacketId{};

public slots:
    void OnEnableFilter(int iState);

protected slots:
    void OnSlotSettings();

private:
    Dizid::tagPacketForm Form() const;
    QWidget* FieldOf(Dizid::tagAtmRefusal::Field field) const;

    std::unique_ptr<DizidUiForMac::Ui_CPacketSetClass> m_pUi;
};
