// The dialog that edits the transaction fields of an ATM device's frame format record: where
// the card number, the trade actions, the trade amount and the serial number lie in a packet,
// their lengths, their overlay position and prefix.  The opener lends it the record's transaction
// slice (the four public parts) and takes it back when exec() returns 1.  One form shows the
// record of the page chosen; its fields are rows of one field table on a record copy of the slice
// whose rows follow the page shown, so a page left or confirmed stores only what it shows and a
// Confirm with the fields as shown changes no byte but a kind the device kept out of its range.
// UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/channels/AtmLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>

namespace DizidUiForMac
{
class Ui_CTransactionSetClass;
}
class QButtonGroup;

// The transaction slice of the frame format record, its four parts back to back.
struct tagAtmTransactionSlice
{
    tagDEZ_ATM_PACKAGE_OTHERS cardNumber;
    tagDEZ_ATM_PACKAGE_ACTION tradeActions[12];
    tagDEZ_ATM_PACKAGE_OTHERS tradeAmount;
    tagDEZ_ATM_PACKAGE_OTHERS serialNumber;
};
static_assert(sizeof(tagAtmTransactionSlice) == 1368, "the slice is the record's bytes 264-1631");

class CTransactionSet : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CTransactionSet(QWidget* parent);
    ~CTransactionSet() override;

    void SetInitInfo();
    // The HEX rule: 1 odd length, 2 a character that is no hexadecimal digit, else 0.
    int CheckHex(QString text) const { return Dizid::CAtmLogic::CheckHex(text); }

    // The transaction slice, in its four parts.
    tagDEZ_ATM_PACKAGE_OTHERS m_struCardNumber{};
    tagDEZ_ATM_PACKAGE_ACTION m_struTradeActions[12]{};
    tagDEZ_ATM_PACKAGE_OTHERS m_struTradeAmount{};
    tagDEZ_ATM_PACKAGE_OTHERS m_struSerialNumber{};

public slots:
    void OnSlotSettings();
    void OnMainTypeChanged(int iIndex);
    void OnSubTypeChanged(int iIndex);
    void OnClickLocation(int iID);
    void OnClickLength(int iID);
    void OnClickOverlay(int iID);

private:
    enum MainType
    {
        CardNumber = 0,
        TradeAction = 1,
        TradeAmount = 2,
        SerialNumber = 3,
    };

    void AddRows();
    template <class Record, class Of>
    void AddLocationRows(Of of, std::function<bool()> shown);
    template <class Record, class Of>
    void AddOverlayRows(Of of, std::function<bool()> shown, bool onWhenOne);
    void AddLengthRows(std::function<bool()> shown);
    tagDEZ_ATM_PACKAGE_OTHERS& Description(tagAtmTransactionSlice& slice) const;
    // Loads the shown page's record and sets the controls' states for it.
    void ShowPage();
    // Stores the shown page when its checks pass; otherwise shows the refusal and keeps the slice.
    bool StorePage();
    void SetWindowInfoByMainType(int type);
    void DisableAll();
    Dizid::tagTransactionForm Form() const;
    void SetActionControlsEnabled(bool enabled);
    void SetLengthControlsEnabled(bool enabled);

    std::unique_ptr<DizidUiForMac::Ui_CTransactionSetClass> m_pUi;
    QButtonGroup* m_pLocationGroup;
    QButtonGroup* m_pLengthGroup;
    QButtonGroup* m_pOverlayGroup;
    int m_iMainType = CardNumber;
    int m_iSubType = 0;
    CRecordCopy m_copy{{0, 0, 0, tr("Trading information Analysis")}, sizeof(tagAtmTransactionSlice)};
    CFieldTable m_fields;
};
