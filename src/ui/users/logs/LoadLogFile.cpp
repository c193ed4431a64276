#include "ui/users/logs/LoadLogFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QLayout>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/users/logs/LogFileReader.h"
#include "ui/users/logs/LogMediaHooks.h"
#include "ui/users/logs/LogTableColumns.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/model/TreeViewItem.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui_LoadLogFileUi.h"

namespace
{
enum class ReadState
{
    Read,
    Unreadable,
    TooLarge,
};

struct tagFileBytes
{
    ReadState state = ReadState::Unreadable;
    QByteArray bytes;
};

struct tagFileRead
{
    ReadState state = ReadState::Unreadable;
    tagLogFile file;
};

// The whole file, read once on a worker: only a regular file, opened without blocking and
// without following a link (a FIFO or device must not hold a thread for good), up to the cap.
tagFileBytes ReadCapped(const QString& path)
{
    tagFileBytes read;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    QFile file;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
    {
        if (fd >= 0)
            ::close(fd);
        return read;
    }
    read.bytes = file.read(LoadLogFile::s_nMaxFileBytes + 1);
    read.state = read.bytes.size() > LoadLogFile::s_nMaxFileBytes ? ReadState::TooLarge : ReadState::Read;
    if (read.state == ReadState::TooLarge)
        read.bytes.clear();
    return read;
}

// The file read and parsed on a worker, its rows capped as the search page caps its own.
tagFileRead ReadAndParse(const QString& path)
{
    tagFileBytes read = ReadCapped(path);
    tagFileRead parsed{read.state, {}};
    if (read.state == ReadState::Read)
        parsed.file = ReadLogFile(read.bytes, int(CLogSearchThread::s_nMaxRows));
    return parsed;
}

// The rows as the tables take them; an action cell gets its icon and keys.
QList<CTreeViewItem*> Items(const QList<tagLogFileRow>& rows)
{
    QList<CTreeViewItem*> items;
    const int column = CLogSearchThread::s_nActionColumn;
    for (const tagLogFileRow& row : rows)
    {
        auto* item = new CTreeViewItem(nullptr);
        for (auto cell = row.cells.cbegin(); cell != row.cells.cend(); ++cell)
            item->SetData(cell.key(), Qt::DisplayRole, cell.value());
        if (row.action)
        {
            item->SetData(column, Qt::DecorationRole,
                          QIcon(QPixmap::fromImage(CLogSearchThread::ActionImage(row.action->icon))));
            item->SetData(column, qDizid::RoleButtonEnabled, true);
            item->SetData(column, CLogSearchThread::RoleClipLSH, row.action->clip);
            item->SetData(column, CLogSearchThread::RoleSnapshotLSH, row.action->snapshot);
        }
        items.append(item);
    }
    return items;
}
} // namespace

LoadLogFile::LoadLogFile(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CLoadLogFileUi>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    SetShowCloseBtn(true);
    SetTitle(tr("Log File"));
    setWindowFlags(windowFlags() | Qt::WindowFlags(9));
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_pUi->pCBox->SetPathTitle(tr("Open Log File"));
    m_pUi->pCBox->SetFilter(QStringLiteral("Log Files (*.xml)"));
    // Drops anywhere on the viewer, the tables included, come to event() here.
    setAcceptDrops(true);
    InitLocalTable();
    connect(m_pUi->pCBox, &QComboBox::currentTextChanged, this, &LoadLogFile::OnComboBoxChanged);
    connect(m_pUi->pViewLog, &CTableView::ClickedBtn, this, &LoadLogFile::OnClickAction);
    InitRemoteTable();
    m_pUi->m_plabelLogType->setText(QString());
    m_pUi->m_plabelCut->hide();
}

LoadLogFile::~LoadLogFile() = default;

void LoadLogFile::InitLocalTable()
{
    CTableView* table = m_pUi->pViewLog;
    table->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"),
                            tr("Server Name"), tr("Channel Name"), tr("Action"), tr("Alarm Notation")});
    qDizid::SetLogColumnWidths(table, {50, 120, 200, 90, 100, 100, 50});
    table->SetOpenMouseState(true);
    table->setHeaderHidden(true);
    table->setColumnHidden(7, true);
    table->setRootIsDecorated(false);
}

void LoadLogFile::InitRemoteTable()
{
    CTableView* table = m_pUi->m_pViewRemoteLog;
    table->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"),
                            tr("Remote Operator"), tr("Local Operator"), tr("Remote Host Address"),
                            tr("Channel Name"), tr("Description")});
    qDizid::SetLogColumnWidths(table, {50, 120, 60, 80, 100, 85, 90, 90, 100});
    table->setRootIsDecorated(false);
    table->hide();
}

void LoadLogFile::OnComboBoxChanged(const QString& path)
{
    m_pUi->pViewLog->Clear();
    m_pUi->m_pViewRemoteLog->Clear();
    const quint64 serial = ++m_uReadSerial;
    if (path.isEmpty())
        return;
    m_pUi->m_plabelCut->hide();
    CBackgroundCall::Start<tagFileRead>(
        this, [path] { return ReadAndParse(path); },
        [this, serial](const tagFileRead& read)
        {
            // A later choice replaced this one while it was read.
            if (serial != m_uReadSerial)
                return;
            if (read.state == ReadState::Unreadable)
                qDebug("No file to read...");
            if (read.state == ReadState::TooLarge)
                qDizid::ShowErrorBox(QCoreApplication::translate("QObject", "Error"),
                                     tr("The log file is too large."), this);
            if (read.state == ReadState::Read)
                ShowFile(read.file);
            emit SignalFileHandled();
        });
}

void LoadLogFile::ShowFile(const tagLogFile& file)
{
    if (file.kind == ELogFileKind::Mismatch)
        qDizid::ShowErrorBox(QCoreApplication::translate("QObject", "Error"), tr("Log File is not match!"),
                             this);
    if (file.kind != ELogFileKind::Local && file.kind != ELogFileKind::Remote)
        return;
    const bool remote = file.kind == ELogFileKind::Remote;
    if (file.kindNamed)
        m_pUi->m_plabelLogType->setText(remote ? tr("Remote Log") : tr("Local Log"));
    m_pUi->m_pViewRemoteLog->setVisible(remote);
    m_pUi->pViewLog->setVisible(!remote);
    m_pUi->m_plabelCut->setText(tr("The file holds more than %1 entries: only the first %1 are shown.")
                                    .arg(CLogSearchThread::s_nMaxRows));
    m_pUi->m_plabelCut->setVisible(file.cut);
    if (remote)
    {
        m_pUi->m_pViewRemoteLog->AddTopLevelItems(Items(file.rows));
        FitColumns(m_pUi->m_pViewRemoteLog);
        return;
    }
    CTableView* table = m_pUi->pViewLog;
    table->setHeaderHidden(false);
    table->AddTopLevelItems(Items(file.rows));
    ShowLocalColumns(file.alarmRows);
    FitColumns(table);
}

void LoadLogFile::FitColumns(CTableView* table)
{
    // A long description stays one line: beyond this it is shortened, its whole text as tip.
    constexpr int kWidestColumn = 360;
    QHeaderView* header = table->header();
    // Measured unstretched: the last column then gives what it needs, not the row's rest.
    const bool stretched = header->stretchLastSection();
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
    {
        const bool buttons = table == m_pUi->pViewLog && column == CLogSearchThread::s_nActionColumn;
        if (table->isColumnHidden(column) || buttons)
            continue;
        table->resizeColumnToContents(column);
        table->setColumnWidth(column, std::min(table->columnWidth(column), kWidestColumn));
    }
    const int needed = header->length();
    header->setStretchLastSection(stretched);
    // A table just shown gets its room from the layout first.
    if (QLayout* layout = table->parentWidget()->layout())
        layout->activate();
    const int missing = needed - table->viewport()->width();
    const QScreen* shown = screen();
    if (missing <= 0 || shown == nullptr)
        return;
    resize(std::min(width() + missing, shown->availableGeometry().width()), height());
}

void LoadLogFile::ShowLocalColumns(bool alarm)
{
    CTableView* table = m_pUi->pViewLog;
    table->SetHeaderLabel(5, alarm ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(4, alarm);
    table->setColumnHidden(7, !alarm);
    table->setColumnWidth(CLogSearchThread::s_nActionColumn, 50);
}

void LoadLogFile::OnClickAction(const QModelIndex& index)
{
    qDizid::OpenLogRowMedia(this, index, false, tr(" is not exist."));
}

bool LoadLogFile::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
    {
        auto* drag = static_cast<QDropEvent*>(event);
        if (qDizid::GetDragFiles(drag->mimeData()).isEmpty())
            return CBaseDialog::event(event);
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = qDizid::GetDragFiles(drop->mimeData());
        if (files.isEmpty())
            return CBaseDialog::event(event);
        for (const QString& file : files)
        {
            m_pUi->pCBox->clear();
            m_pUi->pCBox->addItem(file);
        }
        drop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(event);
}
