// What the migration and rebuild dialogs share: the array's name and members shown, one array
// request sent under the busy dialog, a one-second pause after the device took it (the UI
// keeps running), then the notice and acceptance.  A refusal is reported and the dialog stays
// open.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidSdk.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>

class CCallRunner;
class QLabel;

class CArrayChangeDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    static constexpr int s_nPauseMilliseconds = 1000;

protected:
    CArrayChangeDlg(int loginId, const tagDEZ_ARRAY_INFO* arrayInfo, QWidget* parent, tagRaidSdk sdk);

    void ShowArray(QLabel* name, QLabel* members) const;
    // A refused disk choice: said under the disk field, over this dialog, as well as in the notice.
    void RefuseDiskChoice(QWidget* field, const QString& text);
    // Sends the request; on success pauses, then shows success and accepts.
    void Send(const std::function<bool(const tagRaidSdk&, int, const tagDEZ_OPER_ARRAY_INFO&)>& call,
              const tagDEZ_OPER_ARRAY_INFO& request, const QString& success, const QString& failure);
    void keyPressEvent(QKeyEvent* event) override;
    virtual void OnOK() = 0;

    int m_nLoginId;
    const tagDEZ_ARRAY_INFO* m_pArray;
    tagRaidSdk m_sdk;

private:
    CCallRunner* m_pRunner;
    bool m_bPausing = false;
};
