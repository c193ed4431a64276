#include "ui/shell/window/pages/ViewStoregeManager.h"

#include <QCoreApplication>

#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/ControlPanelFrame.h"
#include "ui/shell/window/frame/BaseDragFrame.h"
#include "ui/shell/window/pages/LayoutStore.h"
#include "ui/shell/window/pages/MainViewAccess.h"
#include "ui/shell/window/pages/ViewFields.h"

using qDizid::struFrameTypeData;

namespace
{

const FieldInfo* FindRow(int type)
{
    for (const FieldInfo* row = struView_Fields; row->iViewType != qDizid::struFrameTypeData::InvalidType;
         ++row)
    {
        if (row->iViewType == type)
            return row;
    }
    return nullptr;
}

bool HasOwnPage(int type)
{
    const FieldInfo* row = FindRow(type);
    return row != nullptr && type != struFrameTypeData::SystemOption && !qDizid::IsMainViewType(type);
}

} // namespace

void qDizid::DetachPages(QWidget* window)
{
    const QList<QPointer<CBaseFrame>> pages = Dizid::CSingleton<CViewStoregeManager>::Instance()->GetViews();
    for (const QPointer<CBaseFrame>& page : pages)
    {
        if (page && window->isAncestorOf(page))
        {
            page->SetVisibled(false);
            page->setParent(nullptr);
        }
    }
}

CViewStoregeManager::CViewStoregeManager()
{
    RegisterView(struFrameTypeData::ControlPanel, [] { return new CControlPanelFrame(nullptr); });
}

CViewStoregeManager::~CViewStoregeManager()
{
    Clear();
}

bool CViewStoregeManager::RegisterView(int type, ViewFactory factory)
{
    if (!HasOwnPage(type) || !factory)
        return false;
    m_factories[type] = std::move(factory);
    return true;
}

bool CViewStoregeManager::IsViewAvailable(int type) const
{
    if (type == struFrameTypeData::SystemOption)
        return static_cast<bool>(qDizid::CTitleHooks::RunSystemOption);
    if (qDizid::IsMainViewType(type))
        return m_pMainViews != nullptr;
    return GetViewByType(type) != nullptr || m_factories.count(type) != 0;
}

void CViewStoregeManager::StoreView(CBaseFrame* page)
{
    if (!m_views.contains(page))
        m_views.append(page);
}

void CViewStoregeManager::RemoveViewByType(CBaseFrame* page)
{
    for (int i = 0; i < m_views.size(); ++i)
    {
        if (m_views[i] == page)
        {
            m_views.removeAt(i);
            return;
        }
    }
}

CBaseFrame* CViewStoregeManager::GetViewByType(int type) const
{
    for (const QPointer<CBaseFrame>& page : m_views)
    {
        if (page && page->GetType() == type)
            return page;
    }
    return nullptr;
}

CBaseFrame* CViewStoregeManager::CreatViewByType(int type)
{
    if (CBaseFrame* existing = GetViewByType(type))
        return existing;
    if (qDizid::IsMainViewType(type))
        return m_pMainViews ? m_pMainViews->GetMainView(type) : nullptr;
    auto factory = m_factories.find(type);
    return factory != m_factories.end() ? factory->second() : nullptr;
}

int CViewStoregeManager::GetInitViewNum() const
{
    int rows = 0;
    while (struView_Fields[rows].iViewType != qDizid::struFrameTypeData::InvalidType)
        ++rows;
    return rows;
}

void CViewStoregeManager::InitAView(int index)
{
    if (index >= 0 && index < GetInitViewNum())
        CreatViewByType(struView_Fields[index].iViewType);
}

void CViewStoregeManager::InitViews()
{
    for (const FieldInfo* row = struView_Fields; row->iViewType != qDizid::struFrameTypeData::InvalidType;
         ++row)
        CreatViewByType(row->iViewType);
}

void CViewStoregeManager::Clear()
{
    // Each page's destructor takes its own entry out, so walk a copy.  Without an
    // application object (the registry outliving it at exit) widgets cannot be deleted.
    const QList<QPointer<CBaseFrame>> pages = m_views;
    m_views.clear();
    if (QCoreApplication::instance() == nullptr)
        return;
    for (const QPointer<CBaseFrame>& page : pages)
        delete page.data();
}

void CViewStoregeManager::ShowView(int type)
{
    CreatViewByType(type);
    ClientRestoreMgr& layout = qDizid::LayoutStore();
    int windowId = layout.FindValue(qDizid::AsFrameType(type));
    if (windowId < 0)
        windowId = 0;
    layout.SetCurrentValue(windowId, qDizid::AsFrameType(type));
    if (auto* frame = qobject_cast<CBaseDragFrame*>(layout.GetWndById(windowId)))
        frame->ShowPageByType(type);
}

void CViewStoregeManager::ShowSystemOptionWidget(int pageIndex)
{
    if (auto* frame = qobject_cast<CBaseDragFrame*>(qDizid::LayoutStore().GetWndById(0)))
        frame->OnOpenSystem(pageIndex);
}

int CViewStoregeManager::GetRealMainViewType() const
{
    static const int s_mainViews[] = {struFrameTypeData::MainView, struFrameTypeData::MainView2,
                                      struFrameTypeData::MainView3, struFrameTypeData::MainView4};
    ClientRestoreMgr& layout = qDizid::LayoutStore();
    for (int type : s_mainViews)
    {
        if (layout.FindValue(qDizid::AsFrameType(type)) == 0)
            return type;
    }
    for (int type : s_mainViews)
    {
        if (layout.FindValue(qDizid::AsFrameType(type)) < 0)
            return type;
    }
    return struFrameTypeData::MainView;
}

QString CViewStoregeManager::GetTabNameByType(int type) const
{
    const FieldInfo* row = FindRow(type);
    return row ? QCoreApplication::translate("Dizid", row->strTabName.toLocal8Bit().constData()) : QString();
}

QString CViewStoregeManager::GetTabIconByType(int type) const
{
    const FieldInfo* row = FindRow(type);
    return row ? QStringLiteral(":images/Tab/") + row->strTabIcon : QString();
}

QString CViewStoregeManager::GetItemIconByType(int type) const
{
    const FieldInfo* row = FindRow(type);
    return row ? row->strItemIcon : QString();
}

QString CViewStoregeManager::GetItemHoverIconByType(int type) const
{
    const FieldInfo* row = FindRow(type);
    return row ? row->strItemHoverIcon : QString();
}

const FieldInfo* CViewStoregeManager::GetFieldInfos(int which) const
{
    return which == 0 ? struView_Fields : nullptr;
}
