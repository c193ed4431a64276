// The hot region dialog, twin of the hot spot dialog: its rows are the maps of the other groups
// that no hot region links to yet (plus the map linked by the region being modified).  Adding
// takes any number of checked maps; modifying changes one region's map, name and colour, previewed
// through the parent page's OnHotRegionNameChange and OnHotRegionColorChange.
#pragma once

#include "ui/ElectronicMap/EMapAddMarker.h"

#include <memory>

class QAbstractItemModel;

namespace DizidUiForMac
{
class Ui_CEMapAddRegionClass;
}

using tagAddHotregion = tagAddMarker;

class CEMapAddRegion : public CEMapAddMarker
{
    Q_OBJECT

public:
    explicit CEMapAddRegion(QWidget* parent);
    ~CEMapAddRegion() override;

    // The maps a region of group's map may link to; linkedMap (the name of the map linked by the
    // region being modified, empty when adding) stays on offer.  True when a row was added.
    bool AddMapsToTable(QAbstractItemModel* model, QModelIndex& group, QString linkedMap);
    // Modify mode on the first row named linkedMap, showing name; nothing when no row matches.
    void SetModifyHotRegion(QString linkedMap, QString name);
    QString GetHotRegionName() const { return FieldName(); }
    QColor GetHotRegionColor() const { return m_colorMarker; }
    int GetHotRegionIcon() const { return m_iIconIndex; }
    DizidUiForMac::Ui_CEMapAddRegionClass& Form() { return *form; }

    // One record per row, keyed by map; after Confirm only the checked maps remain.
    std::map<unsigned int, tagAddHotregion>& m_mapAddHotregion;

signals:
    void SignalHotRegionColorChange(QColor colorHotregion);

public slots:
    void ClickedOKBtn() { OnClickedOKBtn(); }

protected:
    void EmitColorChange(const QColor& color) override { emit SignalHotRegionColorChange(color); }
    QString OneRowRefusal() const override;

private:
    std::unique_ptr<DizidUiForMac::Ui_CEMapAddRegionClass> form;
};
