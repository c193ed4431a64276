// The device management page (view type DeviceManagement): the shared device list with Add, Modify, Remove,
// Config (the device's remote configuration) and "Show online devices".  Every action checks its
// right again; every device call runs behind the busy dialog.  The NVR page builds the same form.
// UI thread.
#pragma once

#include "ui/devices/ManageFrame.h"

class CDeviceManage : public CManageFrame
{
    Q_OBJECT
public:
    explicit CDeviceManage(QWidget* parent = nullptr);
    ~CDeviceManage() override;
    int GetType() override { return qDizid::struFrameTypeData::DeviceManagement; }
    void OnUpdate() override;
    // Opens the add dialog with the address and port filled in (limit checked first).
    void AddDevice(const QString& address, const QString& port);
    void ImportDeviceToGroup(unsigned int deviceLSH);

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnShowPDISC();
    void OnDoubleClicked(const QModelIndex& index);

private:
    Dizid::CHandle<Dizid::CDevice> CurrentDevice() const;
    bool AtDeviceLimit() const;
};
