// What a live-view video window asks of the page that holds it.  The live-view page implements
// it; a window without a page skips every step that needs one.  UI thread only.
#pragma once

#include "module/Public/Handle.h"

class QString;
class QWidget;
class CPreviewPlayWnd;

namespace Dizid
{
class CGroup;
class CStream;
} // namespace Dizid

class CPreviewWndPage
{
public:
    virtual ~CPreviewWndPage() = default;

    // The page as a widget: the window's drag sources and the PTZ panel's place belong to it.
    virtual QWidget* PageWidget() = 0;
    virtual void StopPlayWndPreview(CPreviewPlayWnd* window) = 0;
    virtual void SetSelectedPlayWnd(CPreviewPlayWnd* window, bool modeChanged) = 0;
    virtual CPreviewPlayWnd* GetSelectedPlayWnd() const = 0;
    virtual void UpdateBottomState() = 0;
    virtual void ShowStreamState(const Dizid::CHandle<Dizid::CStream>& camera) = 0;
    virtual void ShowSnapshotWnd(const QString& path) = 0;
    virtual void FullScreenCtrl() = 0;
    virtual bool IsFullScreen() const = 0;
    virtual bool IsFullPlayArea(const CPreviewPlayWnd* window) const = 0;
    virtual bool IsMultiCyclePreview() const = 0;
    virtual bool IsMainViewAndStreamConfigInSameFrame() const = 0;
    virtual bool UiStartStreamPreview(Dizid::CHandle<Dizid::CStream>& camera, CPreviewPlayWnd* window) = 0;
    // The live-view tree's group of a row and camera of (group row, camera row); empty when absent.
    virtual Dizid::CHandle<Dizid::CGroup> GetGroup(int groupRow) const = 0;
    virtual Dizid::CHandle<Dizid::CStream> GetStream(int groupRow, int cameraRow) const = 0;
};
