// The dialog that changes the password of the IP camera on one configured IP channel.  It
// never sees the stored password: the recorder judges the old one typed here when the opener's
// save sends both (a refusal is reported by that save for the channel).  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CIPC_PawwsordClass;
}

class CIPCPawwsord : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CIPCPawwsord(QWidget* parent);
    ~CIPCPawwsord() override;

    // The channel's name as its list shows it.
    void ShowIPCInfo(const QString& name);
    // Set once Confirm passed its checks.
    QString GetOldPassword() const { return m_strOldPassword; }
    QString GetNewPassword() const { return m_strNewPassword; }
    // The change request for the recorder, both passwords whole in the device codec.
    const tagDEZ_IPC_PASSWD& PasswordRecord() const { return m_record; }

public slots:
    void SlotSettings();

private:
    std::unique_ptr<DizidUiForMac::Ui_CIPC_PawwsordClass> m_pUi;
    QString m_strOldPassword;
    QString m_strNewPassword;
    tagDEZ_IPC_PASSWD m_record{};
};
