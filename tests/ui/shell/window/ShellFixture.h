// Fakes and helpers shared by the window shell tests: pages of chosen types that log what
// they are told, a live-view container, and a reset of the process-wide registry and layout.
#pragma once

#include <QGraphicsView>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include "ui/shell/window/pages/AlarmPanelBase.h"
#include "ui/shell/window/pages/BaseFrame.h"
#include "ui/shell/window/pages/MainViewAccess.h"

class CTabScene;
class CTabView;
class CBaseDragFrame;
class CViewStoregeManager;

namespace ShellTest
{

// Everything the fakes were told, in order.
QStringList& Log();

class CFakePage : public CBaseFrame
{
    Q_OBJECT
public:
    explicit CFakePage(int type) : CBaseFrame(nullptr), m_iType(type) {}
    int GetType() override { return m_iType; }
    bool IsClose() override { return m_bMayClose; }
    void OnClose() override;

    bool m_bMayClose = true;

private:
    const int m_iType;
};

// The alarm panel: its list opens to 215 pixels high and closes leaving its height to the main
// window; closing the tab logs what it finds.
class CFakeAlarmPanel : public CAlarmPanelBase
{
    Q_OBJECT
public:
    CFakeAlarmPanel() : CAlarmPanelBase(nullptr) {}
    bool IsRaise() const override { return m_bRaised; }
    void OnCloseTab() override;
    void OnMaxsizeState() override { Log() << QStringLiteral("OnMaxsizeState"); }
    void OpenList();
    // Lowers the list as the panel's hide key does: the height is left to the main window.
    void CloseList();

private:
    bool m_bRaised = false;
};

class CFakeMainViews : public CMainViewAccess
{
public:
    bool CanOpenMainView(int type, bool& cycling) override;
    void CloseMainView(int type) override;
    CBaseFrame* GetMainView(int type) override;
    CBaseFrame* OpenMainView(int type) override;
    void RestoreState() override {}
    void SaveState() override;
    void SetCurrentDate(QDate) override {}
    void SetMemNotEnoughStopPlay() override {}
    void RestartMemStoppedPreviews() override {}
    void StopAllCycle() override;

    bool m_bCycling = false;
    QMap<int, QPointer<CBaseFrame>> m_pages;
};

CViewStoregeManager& Registry();
// The page types the tests register (e-map, event search, playback, import, devices,
// camera configuration); the rest stay without a page.
const QList<int>& RegisteredTypes();
void RegisterFakePages();
// Deletes every window and page, empties the layout store and starts window ids at 0.
void ResetShell();

// View types of a frame's tabs in tab order.
QList<int> TabTypes(CBaseDragFrame* frame);
QList<int> StoredTypes(int windowId);
// A point on a tab of a bar, in the viewport's coordinates.
QPoint TabPoint(CTabView* view, CTabScene* scene, int index, QPointF local);
QPoint TabCloseButton(CTabView* view, CTabScene* scene, int index);

} // namespace ShellTest
