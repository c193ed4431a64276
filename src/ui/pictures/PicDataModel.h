// Per-picture data of a paged picture list: a map from picture id to a data item (a bag of values
// by role).  The model owns its items: replacing, removing or clearing an id releases the item.
// Two models may refer to the same items only through GetSelectedPics, which fills a view model
// that does not own (SetOwning(false)).  UI thread only.
#pragma once

#include "ui/widgets/dialogs/events/UserDataInterface.h"

#include <map>

class CDataItem : public CUserDataInterface
{
};

class CPicDataModel
{
public:
    explicit CPicDataModel(bool owning = true) : m_bOwning(owning) {}
    ~CPicDataModel();
    CPicDataModel(const CPicDataModel&) = delete;
    CPicDataModel& operator=(const CPicDataModel&) = delete;

    // A model that only refers to items another model owns.
    void SetOwning(bool owning) { m_bOwning = owning; }
    void AddItem(unsigned int id, CDataItem* item);
    void ModifyItem(unsigned int id, CDataItem* item) { AddItem(id, item); }
    CDataItem* GetItem(unsigned int id) const;
    void DelItem(unsigned int id);
    int GetItemNum() const { return static_cast<int>(m_items.size()); }
    void ClearAll();

private:
    void Release(CDataItem* item) const;

    std::map<unsigned int, CDataItem*> m_items;
    bool m_bOwning;
};
