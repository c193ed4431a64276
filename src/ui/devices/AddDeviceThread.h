// Adds the devices or NVRs picked in the LAN discovery one after the other on a worker thread:
// checks, create, log-in (with the serial number compared to the announced one), list row, arming,
// remembered user name, operation-log row and, for devices with import on, the import.
//
// Threads: constructed, started, stopped and destroyed on the UI thread; run() and the passes on
// the worker, which never waits for the UI thread (list rows are handed over without waiting and
// the limits are counted on the managers), so stopping and waiting never deadlock.  The result
// signals are emitted from the worker; connect them queued (automatic) to the UI.
#pragma once

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/Handle.h"
#include "ui/pdisc/QtPdisc/PdiscRecords.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <vector>

class CAddDeviceThread : public QThread
{
    Q_OBJECT
public:
    enum Kind
    {
        KindDevice = 0,
        KindNVR = 2,
    };
    CAddDeviceThread(const QList<UiPDISC_DEVICE_INFO>& records, const QString& userName,
                     const QString& password, int kind, bool importToGroup);
    // Stops and waits for run() to end.
    ~CAddDeviceThread() override;
    void stop();
    // The devices and NVRs added without a log-in that a later one may reach (not those whose
    // account was refused); read once the thread has ended.
    const std::vector<Dizid::CHandle<Dizid::CDevice>>& KeptDevices() const { return m_keptDevices; }
    const std::vector<Dizid::CHandle<Dizid::CNVR>>& KeptNVRs() const { return m_keptNVRs; }

signals:
    // Added, but the log-in failed: "<address>: <why>" each (emitted just before SignalAddEnd).
    void SignalAddNotConnected(QStringList notConnectedList);
    void SignalAddEnd(QList<uint> listAddedDevlsh, QStringList addFailedList, bool bMax);
    void SignalImportEnd(QStringList importFailedList);
    void SignalOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    void AddDVR();
    void AddNVR();
    bool AddDev(const QString& name, const QString& address, uint16_t port, const std::string& serial);
    bool AddOneDevice(const std::string& name, const std::string& address, uint16_t port,
                      const QString& shownAddress, const std::string& serial);
    bool AddOneNVR(const std::string& name, const std::string& address, uint16_t port,
                   const QString& shownAddress, const std::string& serial);
    bool InputRefused(const QString& address, uint16_t port) const;
    void ImportDevice(const Dizid::CHandle<Dizid::CDevice>& device);

    std::atomic<bool> m_bStop{false};
    const QList<UiPDISC_DEVICE_INFO> m_listDevInfo;
    const QString m_strUserName;
    const QString m_strPassword;
    const int m_nType;
    uint32_t m_dwLastDevLsh = Dizid::INVALID_LSH;
    bool m_bMax = false;
    const bool m_bImportToGroup;
    std::vector<Dizid::CHandle<Dizid::CDevice>> m_keptDevices;
    std::vector<Dizid::CHandle<Dizid::CNVR>> m_keptNVRs;
    QMutex m_mutex;
    QList<uint> m_listAddedDevlsh;
    QStringList m_addFailedList;
    QStringList m_notConnectedList;
    QStringList m_importFailedList;
    QString m_strFailPrefix;
};
