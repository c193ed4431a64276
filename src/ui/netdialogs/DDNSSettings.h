// The dynamic-DNS settings of a recorder: on or off, the service type, and the server, account
// and domain of that type (every type keeps its own entry).  Edits a copy: the opener sets
// m_deviceType and m_ddnsParam, calls ShowDDNSInfo, runs the dialog and takes the copy back only
// when exec() returns 1.  Passwords are never shown: an empty password field keeps the stored
// one (the device keeps a password written as zeros).  The fields are rows of field tables on a
// record copy of m_ddnsParam: the switch and type, and the entry of the type shown.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QString>

#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_DlgDDNSSettings;
}

namespace qDizid
{
struct tagDdnsTexts
{
    bool enabled = false;
    int type = 0;
    QString server;
    QString userName;
    QString password;
    QString confirm;
    QString domain;
    QString port;
    // What the device holds for the type: an untyped password keeps the stored one only while the
    // server, user name and port stay these (the device would send it to any other).
    QString storedServer;
    QString storedUserName;
    QString storedPort;
};
enum class DdnsField
{
    None,
    Server,
    UserName,
    Password,
    Confirm,
    Domain,
};
struct tagDdnsRefusal
{
    DdnsField field = DdnsField::None;
    QString message;
    bool focus = true;
    bool Passed() const { return field == DdnsField::None; }
};
// The checks of an enabled DDNS, on trimmed texts; an empty password pair keeps the stored one
// for the stored account only.
tagDdnsRefusal CheckDdnsTexts(const tagDdnsTexts& texts);
// The VTDDNS domain pattern, matched whole.
bool IsVtddnsDomain(const QString& domain);
} // namespace qDizid

class CDDNSSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CDDNSSettings(QWidget* parent);
    ~CDDNSSettings() override;

    uint16_t m_deviceType = 0;
    DEZ_DDNSPARA_V30 m_ddnsParam;
    bool m_useTypeCaps = false;

    void GetDDNSTypeCapInfo(const std::vector<int>& codes) { m_typeCaps = codes; }
    void ShowDDNSInfo();
    void ShowDDNSProtocol();
    void ShowDDNS(int type);
    void ShowAllState(bool enabled);
    void SetControlState();
    DizidUiForMac::Ui_DlgDDNSSettings* Form() const { return m_pUi.get(); }

public slots:
    void GetDDNSIndex(int row);
    void SetAllState();
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddFields();
    bool IsTypeShown() const;
    // The texts as typed, with what the device holds for the type shown.
    qDizid::tagDdnsTexts TypedTexts() const;
    // The refusal of an enabled DDNS when it falls on field; empty otherwise.
    QString RefusalAt(qDizid::DdnsField field) const;
    QWidget* FieldWidget(qDizid::DdnsField field) const;

    int m_curType = 0;
    std::unique_ptr<DizidUiForMac::Ui_DlgDDNSSettings> m_pUi;
    std::vector<int> m_typeCaps;
    CRecordCopy m_copy;        // m_ddnsParam as given and as edited
    CFieldTable m_fields;      // the switch and the type
    CFieldTable m_entryFields; // the checks, then the entry of the type shown
};
