// The registry and factory of pages, reached as CSingleton<CViewStoregeManager>::Instance().
//
// Keeps every live page (in registration order), creates the page of a view type on
// demand through the factory registered for that type, shows a page in the window
// that holds it, picks which live-view page a "Main View" request means, hands out
// window ids and answers the page table's texts and pictures.  Pages are owned here:
// Clear() (and the destructor) destroys them.  UI thread only.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "ui/shell/window/pages/BaseFrame.h"

struct FieldInfo;
class CMainViewAccess;

namespace qDizid
{
// Pages belong to the registry: a window being destroyed lets go of every page inside it
// (out of any tab, without parent) instead of taking it along.
void DetachPages(QWidget* window);
} // namespace qDizid

class CViewStoregeManager
{
public:
    using ViewFactory = std::function<CBaseFrame*()>;

    CViewStoregeManager();
    ~CViewStoregeManager();
    CViewStoregeManager(const CViewStoregeManager&) = delete;
    CViewStoregeManager& operator=(const CViewStoregeManager&) = delete;

    // The application fills the factory table, one line per page type.  Refused (false)
    // for types that never have a page of their own: the live views (made by their
    // container), System Option and types outside the page table.
    bool RegisterView(int type, ViewFactory factory);
    // The live-view container; not owned, null for none.
    void SetMainViewAccess(CMainViewAccess* access) { m_pMainViews = access; }
    CMainViewAccess* GetMainViewAccess() const { return m_pMainViews; }
    // True when showing the type would bring up something: a page, or for System Option the
    // options dialog that the title bar opens through its hook.
    bool IsViewAvailable(int type) const;

    // Called by CBaseFrame only.
    void StoreView(CBaseFrame* page);
    void RemoveViewByType(CBaseFrame* page);
    // Every live page, in registration order; entries may be null.
    const QList<QPointer<CBaseFrame>>& GetViews() const { return m_views; }

    CBaseFrame* GetViewByType(int type) const;
    CBaseFrame* CreatViewByType(int type);
    int GetInitViewNum() const;
    void InitAView(int index);
    void InitViews();
    void Clear();

    void ShowView(int type);
    void ShowSystemOptionWidget(int pageIndex);
    int GetRealMainViewType() const;
    void SetMainWindow(QWidget* window) { m_pMainWindow = window; }
    QWidget* GetMainWindow() const { return m_pMainWindow; }
    // The id of the next window frame; ids only grow.
    int TakeWindowId() { return m_iWindowCounter++; }
    // Window ids start again from 0; only once every window frame is gone (a rebuilt shell).
    void RestartWindowIds() { m_iWindowCounter = 0; }

    QString GetTabNameByType(int type) const;
    QString GetTabIconByType(int type) const;
    QString GetItemIconByType(int type) const;
    QString GetItemHoverIconByType(int type) const;
    const FieldInfo* GetFieldInfos(int which) const;

private:
    QList<QPointer<CBaseFrame>> m_views;
    std::map<int, ViewFactory> m_factories;
    CMainViewAccess* m_pMainViews = nullptr;
    QPointer<QWidget> m_pMainWindow;
    int m_iWindowCounter = 0;
};
