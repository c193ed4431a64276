// A hot spot: one camera standing on its group's map.  Selected, dragged and edited in edit mode;
// in run mode a double click asks for live video and a click on the blinking badge shows the
// camera's latest alarm texts.
//
// Threads: UI thread.
#pragma once

#include "module/InfoMgr/EmapMgr/Emap/HotSpot.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Handle.h"
#include "ui/ElectronicMap/MarkerNode.h"

#include <QList>

class CEMapStreamAlarm;
class QAction;

class CCameraNode : public CMarkerNode
{
    Q_OBJECT

public:
    CCameraNode(QWidget* view, QGraphicsItem* parent);
    ~CCameraNode() override;

    void SetCameraText(const QString& text) { SetText(text); }
    QString GetCameraText() const { return Text(); }
    // Negative numbers are ignored.
    void SetHotspotListNO(int listNO);
    int GetHotspotListNO() const { return m_iListNO; }
    void SetCameraRow(int row) { m_iCameraRow = row; }
    int GetCameraRow() const { return m_iCameraRow; }
    void SetHStream(const Dizid::CHandle<Dizid::CStream>& stream) { m_stream = stream; }
    Dizid::CHandle<Dizid::CStream> GetHStream() const { return m_stream; }
    void SetHHotspot(const Dizid::CHandle<Dizid::CHotSpot>& hotSpot) { m_hotSpot = hotSpot; }
    Dizid::CHandle<Dizid::CHotSpot> GetHHotspot() const { return m_hotSpot; }
    void SetHotspotIcon(int index);
    int GetHotspotIcon() const { return IconNumber(); }
    static QString GetIconPath(int index);
    void GetHotspotRect(QPointF& point, int& width, int& height) const
    {
        GetMarkerRect(point, width, height);
    }

    // Takes the camera's stored alarm texts from the store, which ClearAlarm also empties.
    void SetAlarmCenterPtr(CEMapStreamAlarm* store);
    // The camera's alarm texts, oldest first (at most three are shown, newest on top).
    void SetAlarmInfo(const QList<QString>& texts);
    // Pushes one text on top of the alarm history; the alarm starts blinking.
    void InsertAlarmInfo(const QString& text);
    void ClearAlarm();
    // Resets a pooled item for reuse: hidden, unselected, handles and alarm cleared.
    void Clear();

signals:
    void SingleClicked(int iNO, bool bCtrl);
    void WriteCameraPosToDB(int iNO, double dX, double dY);
    void SignalDBClicked();
    // Live video wanted at the global point (run-mode double click or "Preview").
    void ShowVideoSignal(QGraphicsItem* pItem, QPoint ptShow);

public slots:
    void ShowVideo();
    void ShowAlarm();
    void OnClearAlarm();
    void ModifyHotSpot();
    void DeleteHotSpot();

protected:
    void EmitClicked(int listNO, bool ctrl) override { emit SingleClicked(listNO, ctrl); }
    void EmitWritePos(int listNO, double x, double y) override { emit WriteCameraPosToDB(listNO, x, y); }
    void EmitDoubleClicked() override { emit SignalDBClicked(); }
    void OnRunDoubleClick() override { ShowVideo(); }
    QMenu* RunModeMenu() override;
    const char* ModifySlot() const override { return "on_m_pBtnModifyCamera_clicked"; }
    const char* DeleteSlot() const override { return "on_m_pRemoveHotspot_clicked"; }

private:
    int m_iCameraRow = -1;
    Dizid::CHandle<Dizid::CStream> m_stream;
    Dizid::CHandle<Dizid::CHotSpot> m_hotSpot;
    QList<QString> m_alarmTexts;
    CEMapStreamAlarm* m_pStore = nullptr;
    QMenu* m_pRunMenu = nullptr;
    QAction* m_pActShowAlarm = nullptr;
    QAction* m_pActClearAlarm = nullptr;
};
