#include "ui/ElectronicMap/EMapAddHotspot.h"

#include "ui/models/ItemRoles.h"
#include "ui/models/lists/EmapModel.h"
#include "ui_EMapAddHotspot.h"

CEMapAddHotspot::CEMapAddHotspot(QWidget* parent)
    : CEMapAddMarker(parent), m_mapAddHotspot(m_mapRecords),
      form(std::make_unique<DizidUiForMac::Ui_CEMapAddHotspotClass>())
{
    form->setupUi(GetSetUpUiWidget());
    SetUpMarkerForm({form->m_pTableCameras, form->m_pEditHotspotName, form->m_pcomboBoxColor, form->label,
                     form->m_pLabelInfo, form->m_plabelHotspotColor, form->m_plabelHotspotIcon,
                     form->m_pBtnHotspotIcon},
                    {tr("Associated Camera"), tr("Hotspot Name"), tr("Hotspot Color")}, {175, 150, 85});
    ConnectToParent(this, "SingalHotspotColorChange(QColor)", "OnHotspotColorChange(QColor)");
    ConnectToParent(form->m_pEditHotspotName, "SignalTextChanged(QString)", "OnHotspotNameChange(QString)");
}

CEMapAddHotspot::~CEMapAddHotspot() = default;

QString CEMapAddHotspot::OneRowRefusal() const
{
    return tr("Please select one camera.");
}

bool CEMapAddHotspot::AddCamerasToTable(QAbstractItemModel* model, QModelIndex& group, QModelIndex current)
{
    auto* emap = qobject_cast<EmapModel*>(model);
    if (emap == nullptr || !group.isValid())
        return false;
    bool added = false;
    for (int row = 0; row < emap->rowCount(group); ++row)
    {
        const QModelIndex camera = emap->index(row, 0, group);
        if (emap->itemFromIndex(camera) == nullptr)
            return false;
        if (camera.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera)
            continue;
        // The hot spot being modified keeps its own camera on offer.
        if (camera != current && emap->HasHotspotByStreamIndex(camera))
            continue;
        AppendRow(emap->GetCameraLSHByIndex(camera), camera, camera.data().toString());
        added = true;
    }
    return added;
}

void CEMapAddHotspot::ModifyHotspotName(QAbstractItemModel* model, QModelIndex& camera, QString name)
{
    auto* emap = qobject_cast<EmapModel*>(model);
    if (emap == nullptr || emap->itemFromIndex(camera) == nullptr ||
        camera.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera)
        return;
    const unsigned int key = emap->GetCameraLSHByIndex(camera);
    for (int row = 0; row < RowCount(); ++row)
    {
        if (RowKey(row) == key)
        {
            EnterModifyMode(row, name);
            return;
        }
    }
}
