// The NVR management page (view type NVRManagement) on the device page's form: the shared NVR list with Add,
// Modify, Remove, Config and "Show online devices"; right NVRManagement for every action.  The NVR
// configuration dialog comes with its own subsystem: until then Config stays disabled.  UI thread.
#pragma once

#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "ui/devices/ManageFrame.h"

#include <functional>

class CNVRManage : public CManageFrame
{
    Q_OBJECT
public:
    explicit CNVRManage(QWidget* parent = nullptr);
    ~CNVRManage() override;
    int GetType() override { return qDizid::struFrameTypeData::NVRManagement; }
    void OnUpdate() override;
    // Opens the NVR configuration dialog for a logged-in NVR (its log-in id); false when its
    // configuration cannot be read.  Installed by the NVR configuration subsystem.
    static std::function<bool(int loginId, QWidget* parent)> RunNVRConfig;

public slots:
    void OnAddBtn();
    void OnRemoveBtn();
    void OnModifyBtn();
    void OnConfigBtn();
    void OnShowPDISC();
    void OnDoubleClicked(const QModelIndex& index);

private:
    Dizid::CHandle<Dizid::CNVR> CurrentNVR() const;
    bool AtNVRLimit() const;
    bool OpenAddDialog(const QString& address, const QString& port);
};
