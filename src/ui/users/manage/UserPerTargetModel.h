// The target tree of the user dialog: for the permission row current on the left, the camera
// groups with their cameras (camera codes) or the devices (device codes), each checked when the
// permission list of the type tree holds it; nothing for client-wide codes.  Role 33 carries the
// camera's or device's key, -1 on a group row.  The model never edits the permission list: the
// dialog turns the user's clicks into edits.  UI thread only.
#pragma once

#include <QStandardItemModel>

#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"

class CUserPerModel;
class QTreeView;

class CUserPerTargetModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int RoleTargetLSH = Qt::UserRole + 1;

    CUserPerTargetModel(QTreeView* view, bool checkable);

    void ReLoadStreams(const CUserPerModel* model, Dizid::tagPermissionData::PermissionTypes code);
    void ReLoadDevices(const CUserPerModel* model, Dizid::tagPermissionData::PermissionTypes code);
    void ReLoadOthers();

    // The cameras or devices the tree lists, and how many of them are checked.
    struct tagTally
    {
        int held = 0;
        int total = 0;
    };
    tagTally Tally() const;

private:
    QStandardItem* MakeItem(const std::string& name, unsigned int key) const;
    QStandardItem* MakeTarget(const std::string& name, unsigned int key, bool held) const;

    bool m_bCheckable;
};
