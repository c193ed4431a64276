#include "ui/users/logs/LoadLogFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QXmlStreamReader>

#include "ui/users/logs/LogMediaHooks.h"
#include "ui/users/logs/LogTableColumns.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/users/logs/search/OperatorLogSearchData.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/model/TreeViewItem.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui_LoadLogFileUi.h"

namespace
{
// Column 6 ("Action") carries attributes, not text.
const QStringList kLocalElements = {"ID",         "OperationTime", "Contents", "UserName",
                                    "ServerName", "ChannelName",   QString(),  "Notation"};
const QStringList kRemoteElements = {"ID",
                                     "OperationTime",
                                     "MajorType",
                                     "MinorType",
                                     "RemoteOperator",
                                     "LocalOperator",
                                     "RemoteHostAddress",
                                     "ChannelName",
                                     "Description"};

enum class FileKind
{
    Rejected,
    Local,
    Remote,
};

// The whole file, read once; false when it cannot be opened or exceeds the cap (a device
// file or a huge file must not hold the UI thread or its memory).
bool ReadCapped(const QString& path, QByteArray& bytes, bool& tooLarge)
{
    tooLarge = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qDebug() << "No file to read...";
        return false;
    }
    bytes = file.read(LoadLogFile::s_nMaxFileBytes + 1);
    tooLarge = bytes.size() > LoadLogFile::s_nMaxFileBytes;
    return !tooLarge;
}

// Only the two icons the search page writes are taken from a file: a path from outside never
// reaches the image loader.
bool IsKnownIcon(const QString& path)
{
    return path == QLatin1String(COperatorLogSearchData::s_szClipIcon) ||
           path == QLatin1String(COperatorLogSearchData::s_szSnapshotIcon);
}

unsigned KeyAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    if (!attributes.hasAttribute(QLatin1String(name)))
        return Dizid::INVALID_LSH;
    bool ok = false;
    const unsigned key = attributes.value(QLatin1String(name)).toUInt(&ok);
    return ok ? key : 0;
}

void ReadAction(QXmlStreamReader& xml, CTreeViewItem& row)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString icon = attributes.value(QLatin1String("Pixmap")).toString();
    if (!IsKnownIcon(icon))
        return;
    const int column = CLogSearchThread::s_nActionColumn;
    row.SetData(column, Qt::DecorationRole, QIcon(QPixmap::fromImage(CLogSearchThread::ActionImage(icon))));
    row.SetData(column, qDizid::RoleButtonEnabled, true);
    row.SetData(column, CLogSearchThread::RoleClipLSH, KeyAttribute(attributes, "ClipFileLsh"));
    row.SetData(column, CLogSearchThread::RoleSnapshotLSH, KeyAttribute(attributes, "CaptureLsh"));
}

// Reads "Log" rows up to the end of "LogTypes".  A row ends with its last element (read with its
// text), so a row without one runs on into the next "Log", whose values overwrite its cells.
// sawAlarmRows tells whether a "Log" came before the end of "AlarmLog".
QList<CTreeViewItem*> ReadRows(QXmlStreamReader& xml, const QStringList& elements, const QString& lastElement,
                               bool& sawAlarmRows)
{
    QList<CTreeViewItem*> rows;
    CTreeViewItem* row = nullptr;
    bool rowSeen = false;
    sawAlarmRows = false;
    while (!xml.atEnd())
    {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isEndElement() && name == QLatin1String("LogTypes"))
            break;
        if (xml.isEndElement() && row == nullptr && name == QLatin1String("AlarmLog"))
            sawAlarmRows = rowSeen;
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("Log"))
        {
            row = row ? row : new CTreeViewItem(nullptr);
            rowSeen = true;
            continue;
        }
        if (row == nullptr)
            continue;
        const int column = elements.indexOf(name);
        if (column >= 0)
            row->SetData(column, Qt::DisplayRole, xml.readElementText());
        else if (name == QLatin1String("Action"))
            ReadAction(xml, *row);
        if (name == lastElement)
        {
            rows.append(row);
            row = nullptr;
        }
    }
    delete row;
    return rows;
}

FileKind Classify(const QByteArray& bytes, QString& kindText, QWidget* parent)
{
    QXmlStreamReader xml(bytes);
    bool rootAccepted = false;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isStartElement())
        {
            if (xml.name() == QLatin1String("LogTypes"))
                rootAccepted = true;
            else if (!rootAccepted)
            {
                CWarningDlg::ShowMessageInfo(QCoreApplication::translate("QObject", "Error"),
                                             LoadLogFile::tr("Log File is not match!"), parent);
                return FileKind::Rejected;
            }
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("RemoteLog"))
        {
            kindText = LoadLogFile::tr("Remote Log");
            return FileKind::Remote;
        }
        if (name == QLatin1String("AlarmLog") || name == QLatin1String("OperationLog") ||
            name == QLatin1String("SystemLog"))
        {
            kindText = LoadLogFile::tr("Local Log");
            return FileKind::Local;
        }
    }
    return rootAccepted ? FileKind::Local : FileKind::Rejected;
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
    if (path.isEmpty())
        return;
    QByteArray bytes;
    bool tooLarge = false;
    if (!ReadCapped(path, bytes, tooLarge))
    {
        if (tooLarge)
            CWarningDlg::ShowMessageInfo(QCoreApplication::translate("QObject", "Error"),
                                         tr("The log file is too large."), this);
        return;
    }
    QString kindText;
    const FileKind kind = Classify(bytes, kindText, this);
    if (kind == FileKind::Rejected)
        return;
    if (!kindText.isEmpty())
        m_pUi->m_plabelLogType->setText(kindText);
    const bool remote = kind == FileKind::Remote;
    m_pUi->m_pViewRemoteLog->setVisible(remote);
    m_pUi->pViewLog->setVisible(!remote);
    if (remote)
        LoadRemoteLog(bytes);
    else
        LoadLocalLog(bytes);
}

void LoadLogFile::LoadLocalLog(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    bool alarm = false;
    const QList<CTreeViewItem*> rows = ReadRows(xml, kLocalElements, QStringLiteral("Notation"), alarm);
    CTableView* table = m_pUi->pViewLog;
    table->setHeaderHidden(false);
    table->AddTopLevelItems(rows);
    ShowLocalColumns(alarm);
}

void LoadLogFile::ShowLocalColumns(bool alarm)
{
    CTableView* table = m_pUi->pViewLog;
    table->SetHeaderLabel(5, alarm ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(4, alarm);
    table->setColumnHidden(7, !alarm);
    table->setColumnWidth(CLogSearchThread::s_nActionColumn, 50);
}

void LoadLogFile::LoadRemoteLog(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    bool alarm = false;
    m_pUi->m_pViewRemoteLog->AddTopLevelItems(
        ReadRows(xml, kRemoteElements, QStringLiteral("Description"), alarm));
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
