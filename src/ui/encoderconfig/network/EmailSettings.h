// The e-mail settings dialog: edits a copy of the device's e-mail record that the opener lends
// it (the opener writes it when its page is saved), its fields rows of a field table on a record
// copy ("changed" is the record's bytes differing), and runs the device's mail test, which writes
// the record on screen, polls the test every second off the UI thread and then writes back the
// record as read from the device (never the dialog's edits).  Closing the dialog during a test
// stops the test and restores that record first.  Device calls go through the call runner.  UI
// thread only.
//
// Return, Enter and Select click Confirm (the frame's keys), which runs SlotSettings.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/network/EmailSettingsLogic.h"
#include "ui/encoderconfig/network/MailTestCalls.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>

class CCallRunner;
class QLabel;
class QTimer;
class QWidget;

namespace DizidUiForMac
{
class Ui_DlgEmailSettings;
}

class CEmailSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CEmailSettings(QWidget* parent, tagMailTestCalls calls = tagMailTestCalls::Device());
    ~CEmailSettings() override;

    void SetDeviceType(int deviceType) { m_deviceType = deviceType; }
    // The record lent to edit; also what the device holds unless SetDeviceEmailCfg says otherwise.
    void SetEmailCfg(const DEZ_EMAILCFG_V30& email)
    {
        m_copy.SetLoaded(&email, sizeof email);
        m_deviceRecord = email;
    }
    // The record as read from the device: a mail test gives it back when it ends.
    void SetDeviceEmailCfg(const DEZ_EMAILCFG_V30& email) { m_deviceRecord = email; }
    void SetRV7700Family(bool family) { m_bRV7700Family = family; }
    void SetLoginId(int loginId) { m_loginId = loginId; }
    // Asked before each mail test (it writes the form to the device); unset: refused.
    void SetDeviceRight(std::function<bool()> mayConfigure) { m_mayConfigure = std::move(mayConfigure); }
    const DEZ_EMAILCFG_V30& EmailCfg() const { return m_email.Working(); }
    // The record as stored by the last Confirm differs from the one lent.
    bool IsChanged() const { return m_copy.IsDirty(); }
    bool IsTesting() const { return m_testHandle >= 0; }

    void ShowEmailInfo();
    void done(int result) override;

    DizidUiForMac::Ui_DlgEmailSettings& Form() const { return *m_pUi; }

signals:
    // Every notice the dialog shows, as shown (for those who follow the dialog, and tests).
    void SignalNotice(const QString& text);

public slots:
    void SlotSettings();
    void TestEmail();
    void ModifyAccount();

private:
    void ChangeAuthenticationState();
    void ChangeIntervalState();
    void EmailTestOnTimer();
    void OnTestState(EMailTestState state);
    // Stops the test and writes back the record as read from the device.
    void EndTest();
    void Notice(const QString& text, bool withEvent);
    void BindFields();
    tagEmailForm ReadForm() const;
    DEZ_EMAIL_PARTY& Party(int row);
    void ShowParty(int row);

    CRecordCopy m_copy{{0, 0, 0, tr("Email Settings")}, sizeof(DEZ_EMAILCFG_V30)};
    CRecordRef<DEZ_EMAILCFG_V30> m_email{m_copy};
    CFieldTable m_fields;
    bool m_bTestChecks = false; // the mail test's checks rather than Confirm's
    DEZ_EMAILCFG_V30 m_emailCfgBeforeTest{};
    DEZ_EMAILCFG_V30 m_deviceRecord{};
    int m_deviceType = 0;
    int m_loginId = -1;
    std::function<bool()> m_mayConfigure;
    bool m_bRV7700Family = false;
    int m_testHandle = -1;
    bool m_bPolling = false;
    QTimer* m_pTestTimer;
    QLabel* m_pResultLabel = nullptr;
    std::unique_ptr<DizidUiForMac::Ui_DlgEmailSettings> m_pUi;
    tagMailTestCalls m_calls;
    CCallRunner* m_pRunner;
};
