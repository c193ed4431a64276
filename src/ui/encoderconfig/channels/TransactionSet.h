// The dialog that edits the transaction fields of an ATM device's frame format record: where
// the card number, the trade actions, the trade amount and the serial number lie in a packet,
// their lengths, their overlay position and prefix.  It edits a copy of the record's
// transaction slice, taken back by the opener when exec() returns 1.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"
#include "ui/encoderconfig/channels/AtmLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CTransactionSetClass;
}
class QButtonGroup;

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

    void SetPackageOtherInfo(tagDEZ_ATM_PACKAGE_OTHERS* record);
    void GetPackageOtherInfo(tagDEZ_ATM_PACKAGE_OTHERS* record) const;
    void SetTradeActionInfo(int subType);
    void SetWindowInfoByMainType(int type);
    void GetWindowInfoByType();
    void DisableAll();
    bool CheckWindowInfo();

    Dizid::tagTransactionForm Form() const;
    void ShowTexts(const Dizid::tagTransactionForm& form);
    void SetActionControlsEnabled(bool enabled);
    void SetLengthControlsEnabled(bool enabled);
    tagDEZ_ATM_PACKAGE_OTHERS* Description(int type);
    QWidget* FieldOf(Dizid::tagAtmRefusal::Field field) const;

    std::unique_ptr<DizidUiForMac::Ui_CTransactionSetClass> m_pUi;
    QButtonGroup* m_pLocationGroup;
    QButtonGroup* m_pLengthGroup;
    QButtonGroup* m_pOverlayGroup;
    int m_iMainType = CardNumber;
    int m_iSubType = 0;
};
