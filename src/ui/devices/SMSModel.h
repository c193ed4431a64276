// The shared list of stream media servers (registry model 8): one row per server, "Nick Name"
// (with the server's LSH under role 33), "IP" (with the address sort key under role 234) and
// "Security" (how its RTSP link carries the device password: the pinned certificate, plain
// RTSP, a refused certificate).  Rows change through AddSMS, ModifySMS and RemoveSMS, which the
// server page and its dialogs call after each change in the core; a server's security change,
// told on any thread, refreshes its row on the UI thread.  UI thread.
#pragma once

#include "module/InfoMgr/SMSMgr/SMS/SMS.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QStandardItemModel>

#include <vector>

class QTreeView;

class SMSModel : public QStandardItemModel, public Dizid::CObserver
{
    Q_OBJECT
public:
    using SMSHandle = Dizid::CHandle<Dizid::CSMS>;
    static constexpr int kLSHRole = Qt::UserRole + 1;
    static constexpr int kSortRole = Qt::UserRole + 202;

    // Lists every server of the server manager, in its order.
    explicit SMSModel(QTreeView* parent = nullptr);
    ~SMSModel() override;
    void Update() override;
    // The "Security" text of a server: what its link does with the device password; lined, the
    // fingerprint stands on lines of its own (for a narrow label).
    static QString SecurityText(const Dizid::tagSMSData& data, Dizid::CSMS::LinkState state,
                                bool lined = false);
    // A server listed already is not listed twice.
    void AddSMS(const SMSHandle& server);
    bool ModifySMS(const SMSHandle& server);
    // Stops observing the server, deletes it in the core and removes its row.
    bool RemoveSMS(int row);
    SMSHandle GetSMS(int row) const;

private:
    void FillRow(int row, const SMSHandle& server);
    void RefreshRows();
    std::vector<SMSHandle> m_servers;
};
