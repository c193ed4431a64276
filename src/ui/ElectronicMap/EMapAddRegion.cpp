#include "ui/ElectronicMap/EMapAddRegion.h"

#include "ui/models/ItemRoles.h"
#include "ui/models/lists/EmapModel.h"
#include "ui_EMapAddRegion.h"

CEMapAddRegion::CEMapAddRegion(QWidget* parent)
    : CEMapAddMarker(parent), m_mapAddHotregion(m_mapRecords),
      form(std::make_unique<DizidUiForMac::Ui_CEMapAddRegionClass>())
{
    form->setupUi(GetSetUpUiWidget());
    SetUpMarkerForm({form->m_pTableMaps, form->m_pEditHotRegionName, form->m_pComboBoxColor,
                     form->m_pLabelName, form->m_pLabelInfo, form->m_pLabelHotspotColor,
                     form->m_pLabelHotspotIcon, form->m_pBtnHotRegionIcon},
                    {tr("Associated Map"), tr("HotRegion Name"), tr("HotRegion Color")}, {175, 155, 80});
    ConnectToParent(this, "SignalHotRegionColorChange(QColor)", "OnHotRegionColorChange(QColor)");
    ConnectToParent(form->m_pEditHotRegionName, "SignalTextChanged(QString)",
                    "OnHotRegionNameChange(QString)");
}

CEMapAddRegion::~CEMapAddRegion() = default;

QString CEMapAddRegion::OneRowRefusal() const
{
    return tr("Please select one map.");
}

bool CEMapAddRegion::AddMapsToTable(QAbstractItemModel* model, QModelIndex& group, QString linkedMap)
{
    auto* emap = qobject_cast<EmapModel*>(model);
    if (emap == nullptr || !group.isValid())
        return false;
    bool added = false;
    const int count = emap->GetGroupCount();
    for (int row = 0; row < count; ++row)
    {
        if (row == group.row())
            continue;
        const QModelIndex map = emap->index(0, 0, emap->index(row, 0, group.parent()));
        if (emap->itemFromIndex(map) == nullptr || map.data(qDizid::RoleItemType).toInt() != qDizid::ItemEmap)
            continue;
        unsigned int holder = 0;
        if (emap->HasHotRegion(group, map, holder) && map.data() != QVariant(linkedMap))
            continue;
        AppendRow(map.data(qDizid::RoleLSH).toUInt(), map, map.data().toString());
        added = true;
    }
    return added;
}

void CEMapAddRegion::SetModifyHotRegion(QString linkedMap, QString name)
{
    for (int row = 0; row < RowCount(); ++row)
    {
        if (Model()->index(row, 0).data().toString() == linkedMap)
        {
            EnterModifyMode(row, name);
            return;
        }
    }
}
