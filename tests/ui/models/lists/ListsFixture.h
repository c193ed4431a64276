// Shared helpers of the list-model tests: notifications fired from a worker thread, a watch on
// where and how a model's rows change, and the model checker attached to a model.
#pragma once

#include "module/Public/Handle.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "ui/models/ItemRoles.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace ListsTest
{
using DizidTest::PumpUntil;

// Notifies state of the handle's object on a thread of its own and waits for that thread.
template <typename T, typename State>
void NotifyFromWorker(const Dizid::CHandle<T>& handle, State state)
{
    std::thread worker([&] { handle->NotifyObservers(state); });
    worker.join();
}

// Counts a model's row and data changes and notes any made off the UI thread.
class CChangeWatch
{
public:
    explicit CChangeWatch(QAbstractItemModel& model)
    {
        auto note = [this] { m_offThread |= QThread::currentThread() != qApp->thread(); };
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this, note](const QModelIndex& first, const QModelIndex&, const QList<int>& roles)
                         {
                             note();
                             ++m_dataChanges;
                             if (roles.contains(qDizid::RoleChangeMarker))
                             {
                                 ++m_markerFlips;
                                 m_lastFlippedRow = first.row();
                             }
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this, note]
                         {
                             note();
                             ++m_inserts;
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this, note]
                         {
                             note();
                             ++m_removes;
                         });
    }
    ~CChangeWatch() { EXPECT_FALSE(m_offThread) << "a row changed off the UI thread"; }

    int m_dataChanges = 0;
    int m_markerFlips = 0; // data changes of the change marker
    int m_lastFlippedRow = -1;
    int m_inserts = 0;
    int m_removes = 0;
    bool m_offThread = false;

private:
    QObject m_context;
};

// Aborts the test program on the first broken rule of the item-model contract.
inline std::unique_ptr<QAbstractItemModelTester> CheckModel(QAbstractItemModel& model)
{
    return std::make_unique<QAbstractItemModelTester>(&model,
                                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
}

} // namespace ListsTest
