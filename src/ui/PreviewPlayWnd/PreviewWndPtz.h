// What a live-view video window asks of the shared PTZ panel: binding it to the window's
// preview, sending a command through it, the enabled state of its controls, ending 3D
// positioning, auto pan and pattern, and the 3D box.  The PTZ panel implements it.  UI thread.
#pragma once

#include "module/Public/Handle.h"
#include "platform/Dudizavu/Dudizavu.h"

class QWidget;

namespace Dizid
{
class CPreviewStream;
class CStream;
} // namespace Dizid

class CPreviewWndPtz
{
public:
    virtual ~CPreviewWndPtz() = default;

    virtual QWidget* PanelWidget() = 0;
    // Binds the panel to a preview's camera; null unbinds it.
    virtual void SetControlHandle(Dizid::CPreviewStream* preview) = 0;
    // The camera the panel is bound to (empty when unbound).
    virtual Dizid::CHandle<Dizid::CStream> GetControlStream() const = 0;
    // A speed of 0 or less means the panel's speed slider.
    virtual void PTZControl(int command, int stop, int speed) = 0;
    virtual void SetEnableControl(bool enabled) = 0;
    virtual bool IsEnableControl() const = 0;
    // Each flag set stops that activity.
    virtual void StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D) = 0;
    virtual bool PTZSelZoomIn(DEZ_POINT_FRAME& box) = 0;
};
