#include "ShellFixture.h"

#include <QApplication>
#include <QFile>

#include "module/Public/Singleton.h"
#include "ui/shell/window/MainWindow.h"
#include "ui/shell/window/frame/BaseDragFrame.h"
#include "ui/shell/window/pages/LayoutStore.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/shell/window/tabs/TabItem.h"
#include "ui/shell/window/tabs/TabScene.h"
#include "ui/shell/window/tabs/TabView.h"
#include "ui/widgets/base/Helper.h"

namespace ShellTest
{

QStringList& Log()
{
    static QStringList s_log;
    return s_log;
}

void CFakePage::OnClose()
{
    // Whether the window layout was already written when the page was told.
    const bool saved = QFile::exists(qDizid::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
    Log() << QStringLiteral("OnClose %1%2").arg(m_iType).arg(saved ? QStringLiteral(" saved") : QString());
}

void CFakeAlarmPanel::OnCloseTab()
{
    m_bRaised = false;
    const bool tabGone = qDizid::LayoutStore().FindValue(qDizid::struFrameTypeData::AlarmEvent) == -1;
    Log()
        << QStringLiteral("OnCloseTab%1").arg(tabGone ? QStringLiteral(" after the tab is gone") : QString());
}

void CFakeAlarmPanel::OpenList()
{
    m_bRaised = true;
    setFixedHeight(215);
    emit Raise(true);
}

void CFakeAlarmPanel::CloseList()
{
    m_bRaised = false;
    emit Raise(false);
}

bool CFakeMainViews::CanOpenMainView(int type, bool& cycling)
{
    cycling = m_bCycling;
    Log() << QStringLiteral("CanOpenMainView %1").arg(type);
    return !m_bCycling;
}

void CFakeMainViews::CloseMainView(int type)
{
    Log() << QStringLiteral("CloseMainView %1").arg(type);
}

CBaseFrame* CFakeMainViews::GetMainView(int type)
{
    if (!m_pages.value(type))
        m_pages[type] = new CFakePage(type);
    return m_pages[type];
}

CBaseFrame* CFakeMainViews::OpenMainView(int type)
{
    Log() << QStringLiteral("OpenMainView %1").arg(type);
    return GetMainView(type);
}

void CFakeMainViews::SaveState()
{
    Log() << QStringLiteral("SaveState");
}

void CFakeMainViews::StopAllCycle()
{
    m_bCycling = false;
    Log() << QStringLiteral("StopAllCycle");
}

CViewStoregeManager& Registry()
{
    return *Dizid::CSingleton<CViewStoregeManager>::Instance();
}

const QList<int>& RegisteredTypes()
{
    static const QList<int> s_types{3, 4, 5, 6, 9, 13};
    return s_types;
}

void RegisterFakePages()
{
    for (int type : RegisteredTypes())
        Registry().RegisterView(type, [type] { return new CFakePage(type); });
}

void ResetShell()
{
    // Deleting one window may delete others, so hold them by guarded pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (qobject_cast<CMainWindow*>(window) || qobject_cast<CBaseDragFrame*>(window))
            windows << window;
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    Registry().Clear();
    Registry().SetMainViewAccess(nullptr);
    qDizid::LayoutStore().Clear();
    qDizid::LayoutStore().LoadXml(QStringLiteral("/nonexistent/ClientRestore.xml")); // not loaded
    Registry().RestartWindowIds();
    Log().clear();
}

QList<int> TabTypes(CBaseDragFrame* frame)
{
    QList<int> types;
    for (int i = 0; i < frame->TabScene()->Count(); ++i)
        types << frame->TabScene()->TabData(i).toInt();
    return types;
}

QList<int> StoredTypes(int windowId)
{
    QList<int> types;
    for (auto type : qDizid::LayoutStore().Values(windowId))
        types << type;
    return types;
}

QPoint TabPoint(CTabView* view, CTabScene* scene, int index, QPointF local)
{
    return view->mapFromScene(scene->TabItem(index)->mapToScene(local));
}

QPoint TabCloseButton(CTabView* view, CTabScene* scene, int index)
{
    return TabPoint(view, scene, index, QPointF(scene->TabItem(index)->Width() - 15, 12));
}

} // namespace ShellTest
