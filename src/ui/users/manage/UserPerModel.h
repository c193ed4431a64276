// The permission-type tree of the user dialog: one checkable row per permission code a level may
// hold (codes without a text get no row), and the working copy of one user's assignment (the
// permission list), written to the user in one transaction by OnSave.  A row knows its code only
// through its text (StringToPermissionType).  A camera or device code is granted exactly while it
// holds at least one target, and its row shows checked exactly then.  UI thread only.
#pragma once

#include <QStandardItemModel>

#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/Public/ClientCodes.h"

class QTreeView;

namespace Dizid
{
class CUser;
} // namespace Dizid

class CUserPerModel : public QStandardItemModel
{
    Q_OBJECT
public:
    using Code = Dizid::tagPermissionData::PermissionTypes;
    using Level = Dizid::tagUserData::UserLevel;
    // The key that stands for the code itself rather than one of its targets.
    static constexpr unsigned int s_uTypeKey = Dizid::INVALID_LSH;

    // Parented to the view; its header is made clickable only when checkable.
    CUserPerModel(QTreeView* view, bool checkable);

    // Rows of the user's level, states from the stored assignment.
    void ReLoad(Dizid::CUser* user);
    // Rows of `level` with that level's defaults (level change or Default while modifying).
    void ReLoad(Dizid::CUser* user, Level level);
    // The same for a user not yet registered: defaults only for administrators, rows always
    // checkable.
    void ReLoad(Level level);

    bool HasPerType(Code code, unsigned int key) const;
    std::vector<unsigned int> GetLshByPermissionType(Code code) const;
    const std::vector<Dizid::tagPermissionWrap>& GetPermissions() const { return m_permissions; }

    void OnAddAllUserPermission(Code code, std::vector<unsigned int> targets);
    void OnRemoveAllUserPermission(Code code);
    void OnAddUserPermission(Code code, unsigned int key);
    void OnRemoveUserPermission(Code code, unsigned int key);
    // The user's write of the whole list, its result.
    bool OnSave(Dizid::CUser* user) const;

    static bool IsCameraCode(int code)
    {
        return code >= Dizid::Right::Preview && code < Dizid::Right::DeviceParameters;
    }
    static bool IsDeviceCode(int code)
    {
        return code == Dizid::Right::DeviceParameters || code == Dizid::Right::VoiceBroadcast;
    }

private:
    void Clear();
    QStandardItem* AppendCodeRow(int code, bool checkable);
    void LoadDefaults(Level level, bool grantDefaults, bool checkable);
    void SetRowState(Code code, Qt::CheckState state);
    std::vector<Dizid::tagPermissionWrap>::iterator FindEntry(Code code);
    std::vector<Dizid::tagPermissionWrap>::const_iterator FindEntry(Code code) const;

    std::vector<Dizid::tagPermissionWrap> m_permissions;
    bool m_bCheckable;
};
