// Shared pieces of the models' tests: the test classes run by ModelsTestMain.cpp and a watch
// that counts row changes made off the UI thread.
#pragma once

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QIcon>
#include <QObject>
#include <QThread>

#include <atomic>

#include "ui/models/TreeIcons.h"

namespace ModelsTest
{

// Counts row and data changes of a model that happen on another thread than the UI thread.
class CThreadWatch
{
public:
    explicit CThreadWatch(QAbstractItemModel& model)
    {
        auto check = [this]
        {
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                ++m_offThread;
        };
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &model, check,
                         Qt::DirectConnection);
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model, check,
                         Qt::DirectConnection);
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model, check, Qt::DirectConnection);
    }
    int OffThread() const { return m_offThread.load(); }

private:
    std::atomic<int> m_offThread{0};
};

// Whether the index shows the tree picture of that kind.
inline bool ShowsIcon(const QModelIndex& index, qDizid::TreeIconKind kind)
{
    return index.data(Qt::DecorationRole).value<QIcon>().cacheKey() == qDizid::TreeIcon(kind).cacheKey();
}

QObject* NewGroupModelTest();
QObject* NewListModelsTest();
QObject* NewTreeViewsTest();

} // namespace ModelsTest
