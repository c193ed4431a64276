// Puts the camera import page into the program and lets neighbouring pages reach it.
//
// RegisterImportPage: the page as view type CameraImport ("Camera Import") of the page registry; call once
// at start-up on the UI thread, before the pages are created.
// CreateImportPage: a page of its own for a host (the first-use wizard's import step); the host
// owns it.
// The device add and modify dialog belongs to the device pages: they install DeviceDialog so the
// import page's "Add Device" and the title bar's "Modify" open it.  Until then those actions
// tell the user that device management is not available here.
#pragma once

#include "module/Public/Handle.h"

#include <QString>

#include <functional>

class QWidget;
class CBaseFrame;

namespace Dizid
{
class CDevice;
} // namespace Dizid

namespace qDizid
{
// What the device dialog did.
struct tagDeviceDialogResult
{
    bool accepted = false;
    bool batch = false;                    // discovered devices were added by the batch worker (it imported)
    bool importToGroup = false;            // single mode: "Import to Group" was ticked
    Dizid::CHandle<Dizid::CDevice> device; // single mode: the added or modified device
};

struct CImportHooks
{
    // device empty: add.  title and confirm: the dialog's title and confirm text.
    using DeviceDialogFn =
        std::function<tagDeviceDialogResult(const Dizid::CHandle<Dizid::CDevice>& device,
                                            const QString& title, const QString& confirm, QWidget* parent)>;
    static DeviceDialogFn DeviceDialog;
};

void RegisterImportPage();
CBaseFrame* CreateImportPage(QWidget* parent);
} // namespace qDizid
