// The dialog that changes the address and port of the IP camera on one configured IP channel.
// It only fills a network record; the opener keeps it and sends it with its channel page when
// exec() returns 1 and m_bNetCfgChanged is set.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CIPC_ConfigClass;
}

class CIPCConfig : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CIPCConfig(QWidget* parent);
    ~CIPCConfig() override;

    // The camera's address, its port in decimal and the channel's name as its list shows it.
    void GetNetAndName(const QString& ip, const QString& port, const QString& name);
    void ShowIPCInfo();

    bool m_bNetCfgChanged = false;
    tagDEZ_IPC_NETCFG m_struIPCNetCfg{};

public slots:
    void SlotSettings();

private:
    std::unique_ptr<DizidUiForMac::Ui_CIPC_ConfigClass> m_pUi;
    QString m_strIP;
    QString m_strPort;
    QString m_strName;
};
