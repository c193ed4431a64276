#include "ui/BusinessRelated/DownloadRunModel.h"

#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTimer>

#include <utility>

CDownloadRunModel::CDownloadRunModel(int statusColumn, QObject* parent)
    : QObject(parent), m_iStatusColumn(statusColumn), m_spaceCheck([] { return CheckVedioSpace(QString()); }),
      m_pCheckTimer(new QTimer(this))
{
    connect(m_pCheckTimer, &QTimer::timeout, this, &CDownloadRunModel::SignalCheck);
}

QString CDownloadRunModel::StateText(RowState state)
{
    switch (state)
    {
    case RowWait:
        return tr("Wait");
    case RowDownloading:
        return tr("Downloading");
    case RowCompleted:
        return tr("Download Completed");
    case RowManualStop:
        return tr("Manual Stop");
    case RowException:
        return tr("Download Exception");
    case RowDiskFull:
        return tr("Disk Full");
    }
    return QString();
}

bool CDownloadRunModel::AnyTicked(const QStandardItemModel* model)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, kTickColumn).data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
            return true;
    return false;
}

QStandardItem* CDownloadRunModel::NewTickCell(int number)
{
    auto* cell = new QStandardItem(QString::number(number));
    cell->setEditable(false);
    cell->setCheckable(true);
    cell->setCheckState(Qt::Unchecked);
    return cell;
}

QStandardItem* CDownloadRunModel::NewStatusCell()
{
    auto* cell = new QStandardItem(StateText(RowWait));
    cell->setEditable(false);
    return cell;
}

QStringList CDownloadRunModel::StateTexts()
{
    QStringList texts;
    for (RowState state : {RowWait, RowDownloading, RowCompleted, RowManualStop, RowException, RowDiskFull})
        texts << StateText(state);
    return texts;
}

void CDownloadRunModel::NoteSavedFile(const QString& path)
{
    if (!path.isEmpty())
        m_strSavedFolder = QFileInfo(path).absolutePath();
}

QString CDownloadRunModel::CompletedText(const QString& title) const
{
    const QString done =
        title.isEmpty() ? tr("Download Completed.") : title + QLatin1Char(' ') + tr("Download Completed.");
    if (m_strSavedFolder.isEmpty())
        return done;
    return done + QLatin1Char(' ') + tr("Saved in %1").arg(QDir::toNativeSeparators(m_strSavedFolder));
}

std::vector<int> CDownloadRunModel::Start(QStandardItemModel* model, int rowLimit)
{
    m_statusCells.clear();
    m_pModel = model;
    std::vector<int> rows;
    for (int row = 0; row < model->rowCount() && row < rowLimit; ++row)
    {
        if (model->index(row, kTickColumn).data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            continue;
        rows.push_back(row);
        m_statusCells.emplace_back(model->index(row, m_iStatusColumn));
    }
    return rows;
}

QStandardItem* CDownloadRunModel::StatusAt(int position) const
{
    if (m_pModel == nullptr || position < 0 || position >= Size())
        return nullptr;
    const QPersistentModelIndex& cell = m_statusCells[size_t(position)];
    return cell.isValid() ? m_pModel->itemFromIndex(cell) : nullptr;
}

bool CDownloadRunModel::SetState(int position, RowState state)
{
    QStandardItem* status = StatusAt(position);
    if (status == nullptr)
        return false;
    status->setText(StateText(state));
    return true;
}

std::vector<int> CDownloadRunModel::PositionsIn(RowState state) const
{
    std::vector<int> positions;
    for (int position = 0; position < Size(); ++position)
        if (const QStandardItem* status = StatusAt(position);
            status != nullptr && status->text() == StateText(state))
            positions.push_back(position);
    return positions;
}

bool CDownloadRunModel::CompleteFile(int position)
{
    if (!SetState(position, RowCompleted))
        return false;
    const QStandardItem* status = StatusAt(position);
    const QStandardItemModel* model = status->model();
    if (QStandardItem* tick = model != nullptr ? model->item(status->row(), kTickColumn) : nullptr)
        tick->setCheckState(Qt::Unchecked);
    return true;
}

void CDownloadRunModel::SetSpaceCheck(std::function<int()> check)
{
    m_spaceCheck = std::move(check);
}

void CDownloadRunModel::StartChecks()
{
    m_pCheckTimer->start(kCheckIntervalMs);
}

void CDownloadRunModel::StopChecks()
{
    m_pCheckTimer->stop();
}

void CDownloadRunModel::StopRun(QWidget* page, const std::function<void()>& stop)
{
    // First: the busy call's event loop would run the next check meanwhile.
    StopChecks();
    CBusyCall::Run(page, tr("Please wait..."), [&stop](const CBusyToken&) { stop(); });
}

unsigned int CDownloadRunModel::CheckSpace()
{
    m_uDiskError = static_cast<unsigned int>(m_spaceCheck());
    return m_uDiskError;
}

unsigned int CDownloadRunModel::TakeDiskError()
{
    return std::exchange(m_uDiskError, 0u);
}
