// The e-map page's pool of live pop-ups: at most four cameras shown at once (a fifth replaces the
// one opened first), one window per camera, windows reused rather than recreated.  The windows
// are children of the page and go with it.  UI thread only.
#pragma once

#include "module/Public/Handle.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>

class CCameraNode;
class CEMapPreviewPlayDlg;
class QGraphicsItem;
class QWidget;

namespace Dizid
{
class CStream;
}

class CEMapPreviewMgr : public QObject
{
    Q_OBJECT
public:
    explicit CEMapPreviewMgr(QObject* parent = nullptr);

    // The page; its ShowSnapshotWndInfo(QString) slot gets the windows' snapshots.
    void SetEMapWnd(QWidget* page) { m_pEMapWnd = page; }
    void CloseAllWnd();
    void HideAllWnd();
    void ShowAllPlayingWnd();
    void CloseRemovedCamera(Dizid::CHandle<Dizid::CStream> camera);
    bool IsHotspotPreview(CCameraNode* node) const;
    void UpdatePreivewStream(const Dizid::CHandle<Dizid::CStream>& oldCamera,
                             Dizid::CHandle<Dizid::CStream>& newCamera, const QString& title);
    void UpdatePreviewTitle(const Dizid::CHandle<Dizid::CStream>& camera, const QString& title);

    int MaxWindows() const { return m_iMaxWnd; }
    const QList<CEMapPreviewPlayDlg*>& Windows() const { return m_lstPreviewWnd; }
    const QList<Dizid::CHandle<Dizid::CStream>>& ShownCameras() const { return m_lstPreviewStream; }
    CEMapPreviewPlayDlg* WindowOf(const Dizid::CHandle<Dizid::CStream>& camera) const;

public slots:
    void StartToPreview(QGraphicsItem* item, QPoint at);
    void PlayWndClosed();
    void ClearCameraNode(QGraphicsItem* item);

private:
    CEMapPreviewPlayDlg* TakeFreeWindow();
    void Forget(const Dizid::CHandle<Dizid::CStream>& camera);

    const int m_iMaxWnd = 4;
    QList<CEMapPreviewPlayDlg*> m_lstPreviewWnd;
    QList<Dizid::CHandle<Dizid::CStream>> m_lstPreviewStream;
    QMap<Dizid::CHandle<Dizid::CStream>, CEMapPreviewPlayDlg*> m_mapStreamWnd;
    QWidget* m_pEMapWnd = nullptr;
};
