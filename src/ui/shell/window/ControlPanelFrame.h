// The control panel page (view type ControlPanel): the modules as large icons in three rows built
// from the page table.  Pointing at an icon highlights and describes it; clicking opens
// the module's page as a tab.  Modules whose page is not available are shown disabled.
// UI thread only.
#pragma once

#include <memory>

#include "ui/shell/window/pages/BaseFrame.h"

class QListWidget;
class QListWidgetItem;

namespace DizidUiForMac
{
class Ui_pControlPanelClass;
}

class CControlPanelFrame : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CControlPanelFrame(QWidget* parent);
    ~CControlPanelFrame() override;

    int GetType() override { return qDizid::struFrameTypeData::ControlPanel; }

    // The list holding a view type's icon; null for types the panel does not list.
    QListWidget* ListForType(int type) const;
    QListWidgetItem* ItemForType(int type) const;
    QString TipText() const;

protected slots:
    void ItemClicked(QListWidgetItem* pItem);
    void OnLeveWidget();
    void OnItemEntered(QListWidgetItem* pItem);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildItems();
    // The module rows, as wide as six modules, and their description stand centred on the page.
    void CentreModules(const QSize& page);
    void RefreshAvailability();

    std::unique_ptr<DizidUiForMac::Ui_pControlPanelClass> m_pForm;
    QListWidgetItem* m_pHovered = nullptr;
};
