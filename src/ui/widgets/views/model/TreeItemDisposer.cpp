#include "ui/widgets/views/model/TreeItemDisposer.h"

#include "ui/widgets/views/model/TreeViewItem.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

CTreeItemDisposer::CTreeItemDisposer(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CTreeItemDisposer::DeleteSlice);
}

CTreeItemDisposer::~CTreeItemDisposer()
{
    qDeleteAll(m_rows);
}

CTreeItemDisposer* CTreeItemDisposer::Instance()
{
    static QPointer<CTreeItemDisposer> s_disposer;
    if (!s_disposer && QCoreApplication::instance() != nullptr)
        s_disposer = new CTreeItemDisposer(QCoreApplication::instance());
    return s_disposer;
}

void CTreeItemDisposer::DeleteSoon(QList<CTreeViewItem*> rows)
{
    CTreeItemDisposer* disposer = Instance();
    if (disposer == nullptr)
    {
        qDeleteAll(rows);
        return;
    }
    disposer->m_rows.append(std::move(rows));
    if (!disposer->m_rows.isEmpty() && !disposer->m_timer.isActive())
        disposer->m_timer.start();
}

int CTreeItemDisposer::Waiting()
{
    const CTreeItemDisposer* disposer = Instance();
    return disposer != nullptr ? int(disposer->m_rows.size()) : 0;
}

void CTreeItemDisposer::DeleteSlice()
{
    const qsizetype count = std::min<qsizetype>(kRowsPerTurn, m_rows.size());
    const QList<CTreeViewItem*> slice = m_rows.mid(m_rows.size() - count);
    m_rows.resize(m_rows.size() - count);
    qDeleteAll(slice);
    if (m_rows.isEmpty())
        m_timer.stop();
}
