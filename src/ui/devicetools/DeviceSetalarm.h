// The arming dialog: every registered device ("DVR" tab) and NVR ("NVR" tab) with its arming
// state; Confirm arms the newly ticked ones and disarms the cleared ones through the alarm
// manager, which keeps the choice and re-arms at every log-in.  The dialog stores nothing and
// talks to no device itself.
//
// Rights: applying needs the device-management right (DeviceManagement); without it nothing changes.
// Arming and disarming of devices and NVRs are both written to the operation log.
// Threads: UI thread; the alarm manager's calls run behind the busy dialog.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <cstdint>
#include <vector>

class CTableView;
class QStandardItemModel;
class QTabWidget;

class CDeviceSetalarm : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CDeviceSetalarm(QWidget* parent);
    ~CDeviceSetalarm() override;

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    QStandardItemModel* DeviceModel() const { return m_pDeviceModel; }
    QStandardItemModel* NVRModel() const { return m_pNVRModel; }

public slots:
    void OnClickOk();

private:
    struct tagChange
    {
        uint32_t key;
        QString name;
        bool arm;
        bool nvr;
    };

    QWidget* MakeTab(CTableView* table, QStandardItemModel* model);
    void Load(QStandardItemModel* model, bool nvr);
    std::vector<tagChange> Changes(QStandardItemModel* model, bool nvr) const;

    QTabWidget* m_pTabWidget;
    QStandardItemModel* m_pDeviceModel;
    QStandardItemModel* m_pNVRModel;
};
