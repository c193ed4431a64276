// What a live-view video window asks of the live-view container (the process-wide owner of the
// windows, their pages and the camera tree's icons).  The container installs itself with
// Install(); without one every question answers "no" and every request does nothing.  UI thread.
#pragma once

#include "module/Public/Handle.h"

#include <QPoint>

class QWidget;

namespace Dizid
{
class CStream;
}

class CPreviewWndContainer
{
public:
    virtual ~CPreviewWndContainer() = default;

    static void Install(CPreviewWndContainer* container);
    // The installed container, or a stand-in that answers "no" to everything.
    static CPreviewWndContainer& Instance();

    // The camera has a row in the live-view camera tree.
    virtual bool HasStreamItem(const Dizid::CHandle<Dizid::CStream>& camera) const;
    virtual void UpdateStreamIcon(const Dizid::CHandle<Dizid::CStream>& camera);
    virtual void SetStreamRecordState(int recording, unsigned int cameraId);
    // The camera is recorded locally in any window.
    virtual bool IsStreamRecord(const Dizid::CHandle<Dizid::CStream>& camera) const;
    virtual void StopStreamRecord(const Dizid::CHandle<Dizid::CStream>& camera);
    // The live-view state was saved at shut-down (no start or stop changes the work state then).
    virtual bool IsStateSaved() const;
    virtual bool IsPlayWndInCyclePreview(int windowId) const;
    // Some window shows the camera.
    virtual bool IsStreamPreview(const Dizid::CHandle<Dizid::CStream>& camera) const;
    virtual bool ExchangePreview(int fromWindowId, int toWindowId);
    virtual QPoint GetPTZPos(QWidget* page) const;
    // The page that currently shows the PTZ panel, or null.
    virtual QWidget* GetShowPtzMainView() const;
};
