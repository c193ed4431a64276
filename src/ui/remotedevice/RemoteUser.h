// One device user account of an NVR: level, name, password, bound IP and MAC address, and its
// permissions, some granted channel by channel.  Edits a copy: the opener sets the inputs below,
// calls ShowRemoteUserInfo, runs the dialog and takes editedUser back only when exec() returns 1.
// The stored password is never shown: empty fields keep it, and the device judges it.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class QTreeWidgetItem;

namespace DizidUiForMac
{
class Ui_RemoteUser;
}

class CRemoteUser : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CRemoteUser(QWidget* parent);
    ~CRemoteUser() override;

    DEZ_USER_V30 userTable;       // the page's working user table
    DEZ_USER_INFO_V30 editedUser; // the entry edited; the result on acceptance
    uint16_t deviceType = 0;
    uint8_t analogChannelCount = 0;
    tagDEZ_IPPARACFG_V40 ipChannels40;
    bool hasIpChannels40 = false;
    tagDEZ_IPPARACFG_V31 ipChannels31{}; // the older 32-channel record, used without the newer one
    bool hasIpChannels31 = false;
    int editMode = 0;             // qDizid::RemoteUserRules::EditMode
    bool levelsAvailable = false; // adding: the device keeps levels
    bool addressLocked = false;   // IP and MAC read-only
    int userIndex = -1;           // the table entry edited; -1: found from editedUser
    int currentPermission = -1;   // the code the channel tree shows
    bool treeReady = false;       // false while the trees are filled

    void ShowRemoteUserInfo();
    void InitAllControls();
    void GetUserIndex();
    DizidUiForMac::Ui_RemoteUser* Form() const { return m_pUi.get(); }

    QString PermissionTypeToString(int code) const;
    static int StringToPermissionType(const QString& text);
    static int GetPermissionSdkValue(int code);

public slots:
    void SlotSettings();
    void OnPerDataChanged(QTreeWidgetItem* current);
    void OnCheckedDataChanged(QTreeWidgetItem* item);

signals:
    // A refused field's message, as shown at the field.
    void SignalRefusal(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitLevels();
    void InitPermissionTree();
    void InitChannelTree();
    void SelectLevel();
    void ShowEntry();
    void ShowGrants();
    void ShowChannelRight(int code);
    void ShowChannelRows(bool shown, const QString& caption);
    void SetChannelRight(int code, const DEZ_USER_INFO_V30& entry);
    void SaveChannelRight(int code);
    void SaveRightTree(int code, bool checked);
    void SaveGrants();
    bool IsReadOnly() const;
    void BindChecks();
    qDizid::RemoteUserRules::tagUserTexts Typed() const;

    std::unique_ptr<DizidUiForMac::Ui_RemoteUser> m_pUi;
    CFieldTable m_checks;             // the typed texts' checks, each refusal at its field
    bool m_bRefusalTakesFocus = true; // the last refusal moves the focus to its field
};
