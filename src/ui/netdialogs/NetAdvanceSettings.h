// The advanced network settings of a recorder: two DNS servers and the alarm host with its port,
// each address IPv4 or IPv6.  Edits a copy: the opener sets m_advanceInfo, calls ShowAdvanceInfo,
// runs the dialog and takes the copy back only when exec() returns 1.  The fields are rows of a
// field table on a record copy of m_advanceInfo.  UI thread.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/netdialogs/NetAdvanceInfo.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace DizidUiForMac
{
class Ui_DlgAdvanceSettings;
}

namespace qDizid
{
enum class AdvanceAddress
{
    Dns1,
    Dns2,
    AlarmHost,
};
struct tagAdvanceRefusal
{
    QString message;    // empty when the text is accepted (an empty text too)
    bool focus = false; // the field takes the focus
};
// Why the address text (trimmed) is refused; the dialog checks DNS 1, DNS 2 and the alarm host in
// this order.
tagAdvanceRefusal AdvanceAddressRefusal(AdvanceAddress address, const QString& text);
// An IPv4 text (or "0.0.0.0") goes to ipv4 with ipv6 "::"; anything else to ipv6 with ipv4
// "0.0.0.0".  The text the pair shows already leaves its bytes as they are.
void StoreAdvanceAddress(const QString& text, DEZ_IP_PAIR& pair);
// The IPv6 text unless it is empty or "::", else the IPv4 text; "0.0.0.0" with no IPv6 text at
// all (what an empty field stores) is empty.
QString AdvanceAddressText(const DEZ_IP_PAIR& pair);
} // namespace qDizid

class CNetAdvanceSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CNetAdvanceSettings(bool ipv4Login, QWidget* parent);
    ~CNetAdvanceSettings() override;

    tagNetAdvanceInfo m_advanceInfo;
    void ShowAdvanceInfo();
    DizidUiForMac::Ui_DlgAdvanceSettings* Form() const { return m_pUi.get(); }
    bool IsIpv4Login() const { return m_ipv4Login; }

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddFields();

    std::unique_ptr<DizidUiForMac::Ui_DlgAdvanceSettings> m_pUi;
    bool m_ipv4Login;
    CRecordCopy m_copy; // m_advanceInfo as given and as edited
    CFieldTable m_fields;
    std::vector<std::pair<QWidget*, qDizid::AdvanceAddress>> m_addresses; // the address fields
};
