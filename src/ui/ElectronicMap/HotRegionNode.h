// A hot region: a link from the map on screen to another group's map.  It looks and moves like a
// hot spot; in run mode a click goes to the linked map, and it blinks while hot spots of the
// linked map are in alarm, listing the latest of them.
//
// Threads: UI thread.
#pragma once

#include "module/InfoMgr/EmapMgr/Emap/HotZone.h"
#include "module/Public/Handle.h"
#include "ui/ElectronicMap/MarkerNode.h"

#include <QList>
#include <QMap>

class CEMapStreamAlarm;
class QAction;

class CHotRegionNode : public CMarkerNode
{
    Q_OBJECT

public:
    CHotRegionNode(QWidget* view, QGraphicsItem* parent);
    ~CHotRegionNode() override;

    void SetHotRegionText(const QString& text) { SetText(text); }
    QString GetHotRegionText() const { return Text(); }
    void SetHotRegionListNO(int listNO);
    int GetHotRegionListNO() const { return m_iListNO; }
    void SetHotRegionIcon(int index);
    int GetHotRegionIcon() const { return IconNumber(); }
    static QString GetIconPath(int index);
    static QString GetHotRegionIconPath(int index) { return GetIconPath(index); }
    void SetHHotRegion(const Dizid::CHandle<Dizid::CHotZone>& zone) { m_zone = zone; }
    Dizid::CHandle<Dizid::CHotZone> GetHHotRegion() const { return m_zone; }
    void GetHotRegionRect(QPointF& point, int& width, int& height) const
    {
        GetMarkerRect(point, width, height);
    }
    // 0 when no hot zone is held.
    unsigned int GetHotRegionLSH() const;
    unsigned int GetAssociatedEMapLSH() const;

    // A hot spot (key, name) of the linked map is in alarm / no longer.
    void SetAlarm(unsigned int key, const QString& name);
    void StopAlarm(unsigned int key, const QString& name);
    // Remembers the alarm store and, when there is one, shows the hot spots of the linked map
    // that it holds in alarm (ascending key order).
    void SetAlarmCenterHotRegion(CEMapStreamAlarm* store);
    // Replaces the alarmed hot spots of the linked map (ascending key order).
    void SetAlarmedHotSpots(const QMap<unsigned int, QString>& alarmed);
    void Clear();

signals:
    void SingleClickHotRegion(int iNO, bool bCtrl);
    void WriteHotRegionPosToDB(int iNO, double dX, double dY);
    void SignalDBClicked();
    void SingleGotoLinkMap();

public slots:
    // Toggles the badge picture (every 500 ms while in alarm).
    void HotRegionAlarmOnTimer() { AlarmOnTimer(); }
    void OnGotoMap();
    void OnClearHotRegionAlarm();
    void ModifyHotRegion();
    void DeleteHotRegion();

protected:
    void EmitClicked(int listNO, bool ctrl) override { emit SingleClickHotRegion(listNO, ctrl); }
    void EmitWritePos(int listNO, double x, double y) override { emit WriteHotRegionPosToDB(listNO, x, y); }
    void EmitDoubleClicked() override { emit SignalDBClicked(); }
    void OnRunLeftRelease(const QPointF& pos) override;
    QMenu* RunModeMenu() override;
    const char* ModifySlot() const override { return "OnClickModHotRegion"; }
    const char* DeleteSlot() const override { return "OnClickDeleteHotRegion"; }

private:
    void RefillEntries();

    Dizid::CHandle<Dizid::CHotZone> m_zone;
    CEMapStreamAlarm* m_pStore = nullptr;
    QMap<unsigned int, QString> m_alarmed;
    QList<unsigned int> m_arrivals;
    QMenu* m_pRunMenu = nullptr;
    QAction* m_pActClearAlarm = nullptr;
};
