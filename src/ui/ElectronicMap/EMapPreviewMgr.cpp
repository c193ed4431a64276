#include "EMapPreviewMgr.h"

#include "CameraNode.h"
#include "EMapPreviewPlayDlg.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/ClientCodes.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"

using Dizid::CHandle;
using Dizid::CStream;

CEMapPreviewMgr::CEMapPreviewMgr(QObject* parent) : QObject(parent) {}

CEMapPreviewPlayDlg* CEMapPreviewMgr::WindowOf(const CHandle<CStream>& camera) const
{
    return m_mapStreamWnd.value(camera, nullptr);
}

void CEMapPreviewMgr::Forget(const CHandle<CStream>& camera)
{
    m_lstPreviewStream.removeOne(camera);
    m_mapStreamWnd.remove(camera);
}

CEMapPreviewPlayDlg* CEMapPreviewMgr::TakeFreeWindow()
{
    for (CEMapPreviewPlayDlg* window : m_lstPreviewWnd)
        if (!window->isVisible())
            return window;
    auto* window = new CEMapPreviewPlayDlg(qobject_cast<QWidget*>(parent()));
    m_lstPreviewWnd.append(window);
    connect(window, &CPreviewPlayDlg::ClosedSignal, this, &CEMapPreviewMgr::PlayWndClosed);
    if (m_pEMapWnd)
        connect(window, SIGNAL(SnapshotSig(QString)), m_pEMapWnd, SLOT(ShowSnapshotWndInfo(QString)));
    return window;
}

void CEMapPreviewMgr::StartToPreview(QGraphicsItem* item, QPoint at)
{
    auto* node = dynamic_cast<CCameraNode*>(item);
    if (!node)
        return;
    CHandle<CStream> camera = node->GetHStream();
    if (!g_VerifyPrivilege(Dizid::Right::Preview, camera, nullptr, qDizid::NoPrivilegeAtRightBottom))
        return;
    if (m_lstPreviewStream.contains(camera))
    {
        if (CEMapPreviewPlayDlg* window = WindowOf(camera))
        {
            window->move(at);
            if (window->StartPreview(camera))
            {
                window->SetTitle(node->GetCameraText());
                window->ShowWnd();
            }
        }
        return;
    }
    if (m_lstPreviewStream.size() >= m_iMaxWnd)
    {
        const CHandle<CStream> oldest = m_lstPreviewStream.first();
        if (CEMapPreviewPlayDlg* window = WindowOf(oldest))
            window->close();
        Forget(oldest); // also when the window was gone already: the pool stays within its limit
    }
    CEMapPreviewPlayDlg* window = TakeFreeWindow();
    window->SetTitle(node->GetCameraText());
    if (!window->StartPreview(camera))
        return;
    window->move(at);
    window->ShowWnd();
    m_lstPreviewStream.append(camera);
    m_mapStreamWnd.insert(camera, window);
}

void CEMapPreviewMgr::PlayWndClosed()
{
    auto* window = qobject_cast<CEMapPreviewPlayDlg*>(sender());
    if (!window)
        return;
    window->SetZoomOpen(false);
    window->SetPTZOpen(false);
    Forget(m_mapStreamWnd.key(window));
}

void CEMapPreviewMgr::ClearCameraNode(QGraphicsItem* item)
{
    if (auto* node = dynamic_cast<CCameraNode*>(item))
        Forget(node->GetHStream());
}

void CEMapPreviewMgr::CloseAllWnd()
{
    for (CEMapPreviewPlayDlg* window : m_lstPreviewWnd)
        window->close();
    m_lstPreviewStream.clear();
    m_mapStreamWnd.clear();
}

void CEMapPreviewMgr::HideAllWnd()
{
    for (CEMapPreviewPlayDlg* window : m_lstPreviewWnd)
        window->setVisible(false);
}

void CEMapPreviewMgr::ShowAllPlayingWnd()
{
    for (CEMapPreviewPlayDlg* window : m_lstPreviewWnd)
        if (window->IsPreviewing())
            window->setVisible(true);
}

void CEMapPreviewMgr::CloseRemovedCamera(CHandle<CStream> camera)
{
    if (camera.Empty() || camera->GetChannel().Empty() || !camera->GetChannel()->IsEnabled())
        return;
    if (CEMapPreviewPlayDlg* window = WindowOf(camera))
        window->close();
    Forget(camera);
}

bool CEMapPreviewMgr::IsHotspotPreview(CCameraNode* node) const
{
    return node && WindowOf(node->GetHStream()) != nullptr;
}

void CEMapPreviewMgr::UpdatePreivewStream(const CHandle<CStream>& oldCamera, CHandle<CStream>& newCamera,
                                          const QString& title)
{
    CEMapPreviewPlayDlg* window = WindowOf(oldCamera);
    if (!window || newCamera.Empty())
        return;
    Forget(oldCamera);
    if (!window->StartPreview(newCamera))
        return;
    window->SetTitle(title);
    m_lstPreviewStream.append(newCamera);
    m_mapStreamWnd.insert(newCamera, window);
}

void CEMapPreviewMgr::UpdatePreviewTitle(const CHandle<CStream>& camera, const QString& title)
{
    if (CEMapPreviewPlayDlg* window = WindowOf(camera))
        window->SetTitle(title);
}
