// The one-key array set-up dialog: a name, then the device builds its arrays itself while the
// dialog polls it every 100 ms and shows the progress and the end.  While a set-up runs, a
// second start is ignored, Confirm stays disabled and nothing closes the dialog (Cancel, the
// close button, a close event).  The start runs under the busy dialog; each poll (and the
// release of an ended set-up) runs on the call runner's pool, one at a time.  The dialog never
// accepts.  Ten polls in a row without an answer end the set-up as failed.  The name is the one
// typed field: a row of a field table on a copy of the start command's name field, checked there
// and sent as stored.  UI thread only.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidSdk.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class CCallRunner;
class QTimer;
struct tagQuickConfigOutcome;

namespace DizidUiForMac
{
class Ui_CArrayQuickConfigDlgClass;
}

class CArrayQuickConfigDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    static constexpr int s_nPollMilliseconds = 100;

    CArrayQuickConfigDlg(int loginId, QWidget* parent, tagRaidSdk sdk = tagRaidSdk::Device());
    // A set-up still running (the dialog destroyed from outside) is released on a pool thread.
    ~CArrayQuickConfigDlg() override;

    bool IsRunning() const { return m_nHandle >= 0; }

public slots:
    void OnOK();
    void OnClose();
    void OnQuickTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the start command carries: the name in the device codec.
    struct tagQuickConfigName
    {
        char name[DEZ_FASTCONFIG_NAME_BYTES];
    };

    void Start(tagQuickConfigName command);
    void ShowState(int state, unsigned int error);
    // Ends a set-up whose polls went unanswered too often, as a failure.
    void GiveUp(unsigned int error);
    void Stop();
    // Releases a set-up's handle on a pool thread, without waiting.
    void Release(int handle) const;

    std::unique_ptr<DizidUiForMac::Ui_CArrayQuickConfigDlgClass> m_pUi;
    int m_nLoginId;
    tagRaidSdk m_sdk;
    CCallRunner* m_pRunner;
    QTimer* m_pTimer;
    int m_nHandle = -1;
    bool m_bPolling = false;
    int m_nFailedPolls = 0;
    CRecordCopy m_command{{0, 0, 0, tr("Quick Config")}, sizeof(tagQuickConfigName)};
    CFieldTable m_fields;
};
