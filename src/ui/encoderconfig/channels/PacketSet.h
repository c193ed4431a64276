// The dialog that edits how an ATM device finds its transaction packets: start and stop
// identifiers and the packet filter.  The opener lends it the frame format record's packet
// identification block (m_struPacketId) and takes it back when exec() returns 1.  The fields are
// rows of a field table on a record copy of the block, which SetPacketInfo takes from the lent
// one; a Confirm that passes the checks puts the copy back into it.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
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
    void AddRows();
    Dizid::tagPacketForm Form() const;

    std::unique_ptr<DizidUiForMac::Ui_CPacketSetClass> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("Packet Analysis")}, sizeof(DEZ_ATM_PACKET_ID)};
    CFieldTable m_fields;
};
