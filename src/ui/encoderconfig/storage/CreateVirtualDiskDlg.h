// The virtual disk dialog of one array: its space slot by slot, a virtual disk created in a
// free slot or deleted from an allocated one; after each change the opener's allocation and
// virtual-disk records are fetched again through the pointers it handed in.  Confirm is hidden;
// the dialog stays open until the user closes it.  The fields a creation takes are rows of a field
// table on a copy of the creation request, checked there in the dialog's order and sent as
// stored; the name and capacity fields show the slot chosen.  UI thread only.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidSdk.h"
#include "ui/encoderconfig/storage/VirtualDiskSlots.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>
#include <vector>

class CCallRunner;

namespace Dizid
{
class RAID;
}

namespace DizidUiForMac
{
class Ui_CCreateVirtualDiskDlgClass;
}

class CCreateVirtualDiskDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    // The records belong to the opener and must outlive the dialog; with a negative login or
    // array index or a null record the dialog stays empty.
    CCreateVirtualDiskDlg(int loginId, int arrayIndex, tagDEZ_ARRAY_LIST* arrayList, tagDEZ_VD_LIST* vdList,
                          tagDEZ_ARRAY_SPACE_ALLOC_INFO* spaceAlloc, const Dizid::RAID* capability,
                          QWidget* parent, tagRaidSdk sdk = tagRaidSdk::Device());
    ~CCreateVirtualDiskDlg() override;

    const DizidUiForMac::Ui_CCreateVirtualDiskDlgClass& Ui() const { return *m_pUi; }

public slots:
    void OnDelete();
    void OnCreate();

private:
    void AddRows();
    void UpdateList();
    void UpdateSelectInfo();
    bool GetArrayInfo();
    int GetVirtualDiskSelectIndex() const;
    // A change under the busy dialog; on success the lists are fetched again.
    void Change(const std::function<bool()>& call, const QString& success, const QString& failure);

    std::unique_ptr<DizidUiForMac::Ui_CCreateVirtualDiskDlgClass> m_pUi;
    int m_nLoginId = -1;
    int m_nArrayIndex = -1;
    tagDEZ_ARRAY_LIST* m_pArrayList = nullptr;
    tagDEZ_VD_LIST* m_pVdList = nullptr;
    tagDEZ_ARRAY_SPACE_ALLOC_INFO* m_pSpaceAlloc = nullptr;
    std::vector<CVirtualDiskSlots::tagRow> m_rows;
    tagRaidSdk m_sdk;
    CCallRunner* m_pRunner;
    CRecordCopy m_request{{0, 0, 0, tr("Create")}, sizeof(tagDEZ_VD_CREATE_REQUEST)};
    CFieldTable m_fields;
};
