// The array creation dialog: a name, a level (and an initialisation type where the device's
// capability offers one), ticked free disks and the capacity the device computes for them;
// Confirm creates the array, and the dialog stays open with the disks read again, so that several
// arrays can be built in a row (Cancel or the close button end it); a refused creation keeps it
// open as it was.  The device judges the level, the disk count and the name.  The capacity is
// computed on the call runner's pool (the latest request wins); the creation runs under the busy
// dialog.  The typed fields are rows of a field table on a copy of the creation request, checked
// there in the dialog's order and sent as stored.  UI thread only.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/storage/ArrayCreation.h"
#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidSdk.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class CCallRunner;
class QModelIndex;

namespace DizidUiForMac
{
class Ui_CCreateArrayDlgClass;
}

class CCreateArrayDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    // diskList is copied; capability may be null and must outlive the dialog.
    CCreateArrayDlg(int loginId, int raidTypes, const tagDEZ_PHY_DISK_LIST* diskList,
                    const Dizid::RAID* capability, QWidget* parent, tagRaidSdk sdk = tagRaidSdk::Device());
    ~CCreateArrayDlg() override;

    // The request the form describes now.
    tagDEZ_OPER_ARRAY_INFO GetOperArrayInfo() const;

public slots:
    void OnOK();
    void OnDiskListDataChanged(const QModelIndex& miIndex);
    void OnRaidTypeChanged(int iIndex);
    void OnUpDateArraySize();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitUi();
    void AddRows();
    void FillDiskTable();
    // Sends the request; a created array refreshes the disks and lists.
    void CreateArray(const tagDEZ_OPER_ARRAY_INFO& request);
    // Reads the device's physical disks into list; false (said) leaves it as it was.
    bool GetPhysicalDiskInfo(tagDEZ_PHY_DISK_LIST& list);

    std::unique_ptr<DizidUiForMac::Ui_CCreateArrayDlgClass> m_pUi;
    int m_nLoginId;
    CArrayCreation m_creation;
    tagDEZ_PHY_DISK_LIST m_diskList;
    tagRaidSdk m_sdk;
    CCallRunner* m_pRunner;
    // Numbers the capacity requests; only the answer to the latest is shown.
    int m_nCapacityRequest = 0;
    CRecordCopy m_request{{0, 0, 0, tr("Create Array")}, sizeof(tagDEZ_OPER_ARRAY_INFO)};
    CFieldTable m_fields;
};
