// The hot spot dialog: adds hot spots for any number of the group's cameras that have none yet
// (name and colour per row), or modifies one hot spot (its camera, name and colour; every change
// of name or colour is previewed on the map through the parent page's OnHotspotNameChange and
// OnHotspotColorChange).  The page reads the selection after acceptance.
#pragma once

#include "ui/ElectronicMap/EMapAddMarker.h"

#include <memory>

class QAbstractItemModel;

namespace DizidUiForMac
{
class Ui_CEMapAddHotspotClass;
}

using tagAddHotspot = tagAddMarker;

class CEMapAddHotspot : public CEMapAddMarker
{
    Q_OBJECT

public:
    explicit CEMapAddHotspot(QWidget* parent);
    ~CEMapAddHotspot() override;

    // The group's cameras without a hot spot (and `current`, the camera of the hot spot being
    // modified); true when at least one row was added.
    bool AddCamerasToTable(QAbstractItemModel* model, QModelIndex& group, QModelIndex current);
    // Modify mode for the hot spot of that camera, showing name; nothing when it has no row.
    void ModifyHotspotName(QAbstractItemModel* model, QModelIndex& camera, QString name);
    QString GetHotspotName() const { return FieldName(); }
    QColor GetHotspotColor() const { return m_colorMarker; }
    int GetHotspotIcon() const { return m_iIconIndex; }
    DizidUiForMac::Ui_CEMapAddHotspotClass& Form() { return *form; }

    // One record per row, keyed by camera; after Confirm only the checked cameras remain.
    std::map<unsigned int, tagAddHotspot>& m_mapAddHotspot;

signals:
    void SingalHotspotColorChange(QColor HotspotColor);

protected:
    void EmitColorChange(const QColor& color) override { emit SingalHotspotColorChange(color); }
    QString OneRowRefusal() const override;

private:
    std::unique_ptr<DizidUiForMac::Ui_CEMapAddHotspotClass> form;
};
