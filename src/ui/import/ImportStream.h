// The camera import page (view type CameraImport): the device picture tree under a device filter on the
// left, the group tree editor on the right, and between them "Import Select" (the selected
// thumbnails) and "Import All" (every enabled channel of the filtered devices) into the group
// chosen on the right.  From the page the operator also adds devices and, through each device's
// title bar, modifies, removes, refreshes, imports and remotely configures them.  Every action
// checks its right when it runs.
//
// Threads: UI thread; the picture tree's loader captures on its own thread (stopped by OnClose).
#pragma once

#include "module/Public/Handle.h"
#include "ui/import/GroupImport.h"
#include "ui/shell/window/pages/BaseFrame.h"

#include <memory>

class CImportComboBoxModel;
class CImportDevTree;
class CImportGroupWidget;

namespace DizidUiForMac
{
class Ui_CImportStreamClass;
}

namespace Dizid
{
class CDevice;
class CGroup;
} // namespace Dizid

class CImportStream : public CBaseFrame
{
    Q_OBJECT
public:
    explicit CImportStream(QWidget* parent);
    ~CImportStream() override;

    int GetType() override { return qDizid::struFrameTypeData::CameraImport; }
    void OnUpdate() override;
    void OnClose() override;

    // Imports the device's enabled channels into the group named after it (made when missing);
    // the cameras are made on a worker under the busy dialog.
    void ImportDeviceToGroup(Dizid::CHandle<Dizid::CDevice> device);
    // The channel loop of one device into the group; false when a limit stopped it.  Any thread
    // (the group models take the new cameras queued from a worker).
    bool ImportOneDeviceToGroup(Dizid::CHandle<Dizid::CGroup> group, Dizid::CHandle<Dizid::CDevice> device);
    // True when the group, or all groups together, are full.
    static bool CheckMaxStreamNum(Dizid::CHandle<Dizid::CGroup> group);

    CImportDevTree* DeviceTree() const;
    CImportGroupWidget* GroupWidget() const;
    CImportComboBoxModel* FilterModel() const { return m_pFilterModel.get(); }
    const qDizid::tagImportRun& LastRun() const { return m_run; }

signals:
    void SignalImportOneSucceed();

private slots:
    void OnAddDeviceBtnClicked();
    void comboxChangeDev(int index);
    void OnImportSelectBtnClicked();
    void OnImportAllBtnClicked();
    void OnExpandAll();
    void OnFoldAll();
    void OnDeviceTreeModify(uint uLsh);
    void OnDeviceTreeRemove(uint uLsh);
    void OnDeviceTreeFresh(uint uLsh);
    void OnDeviceTreeImportToGroup(uint uLsh);
    void OnDeviceTreeRemoteConfig(uint uLsh);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The group the import buttons aim at; empty (with the notice shown) when none.
    Dizid::CHandle<Dizid::CGroup> TargetGroup(bool& currentIsGroup);
    bool Ask(const QString& text);
    void Report(const QString& text, bool withEvent);
    void WriteDeviceLog(Dizid::OpLog::Code type, const QString& content, uint32_t deviceLSH);
    void StyleFoldButton(QWidget* button, const QString& image);

    std::unique_ptr<DizidUiForMac::Ui_CImportStreamClass> m_pForm;
    std::unique_ptr<CImportComboBoxModel> m_pFilterModel;
    qDizid::tagImportRun m_run;
};
