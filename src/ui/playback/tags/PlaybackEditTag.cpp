#include "ui/playback/tags/PlaybackEditTag.h"

#include "module/Playback/PlaybackFile.h"
#include "module/Playback/PlaybackRemote.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_PlaybackEditTag.h"

#include <QDateTime>
#include <QStandardItemModel>

#include <algorithm>

namespace
{

const int kWidths[CPlaybackEditTag::ColumnCount] = {60, 190, 140, 70, 70, 70};

QStandardItem* ButtonCell(const QString& icon)
{
    auto* cell = new QStandardItem(QIcon(icon), QString());
    cell->setData(1, qDizid::RoleButtonEnabled);
    return cell;
}

} // namespace

CPlaybackEditTag::CPlaybackEditTag(CPlayBackWidgetPrivate* priv, int wndId, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      ui(std::make_unique<DizidUiForMac::Ui_CPlaybackEditTagClass>()), m_pWidgetPrivate(priv), m_iWndId(wndId)
{
    ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowOKBtn(false);

    m_pTagModel = new QStandardItemModel(0, ColumnCount, ui->m_pViewLog);
    m_pTagModel->setHorizontalHeaderLabels(
        {tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Edit"), tr("Delete"), tr("Location")});
    ui->m_pViewLog->setModel(m_pTagModel);
    for (int column = 0; column < ColumnCount; ++column)
        ui->m_pViewLog->setColumnWidth(column, kWidths[column]);
    // Each column as wide as its caption and the tag times; the names take what the row leaves.
    qDizid::FitColumns(ui->m_pViewLog->header(), ColumnName,
                       {{ColumnTime, {QStringLiteral("0000-00-00 00:00:00")}}});
    ui->m_pViewLog->SetOpenMouseState(true);
    resize(650, 600);

    const std::vector<Dizid::CPlaybackFile*> tags = m_pWidgetPrivate->m_mapTagFiles.value(m_iWndId);
    for (size_t i = 0; i < tags.size(); ++i)
        InsertLabelFile(static_cast<int>(i), tags[i]);
    connect(ui->m_pViewLog, &CTableView::ClickedBtn, this, &CPlaybackEditTag::OnClickAction);
}

CPlaybackEditTag::~CPlaybackEditTag() = default;

void CPlaybackEditTag::InsertLabelFile(int row, Dizid::CPlaybackFile* tag)
{
    if (tag == nullptr)
        return;
    const long time = tag->m_tBeginTime;
    // Tags are named on the device, in its codec (as the window adds them).
    auto* name = new QStandardItem(qDizid::ConvertToUnicode(tag->m_strFileName.c_str(), true));
    auto* when = new QStandardItem(QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss"));
    when->setData(static_cast<qlonglong>(time), kTimeRole);
    QStandardItem* location = ButtonCell(":/images/MainView/Preview/playback_dark.png");
    location->setData(static_cast<qlonglong>(time - kLocationLead), kTimeRole);
    QList<QStandardItem*> cells{new QStandardItem(),
                                name,
                                when,
                                ButtonCell(":/images/Playback/Edit.png"),
                                ButtonCell(":/images/Playback/Delete.png"),
                                location};
    for (QStandardItem* cell : cells)
        cell->setEditable(false);
    m_pTagModel->insertRow(std::clamp(row, 0, m_pTagModel->rowCount()), cells);
    UpdateTagIndex(row);
}

void CPlaybackEditTag::InsertLabelFile(Dizid::CPlaybackFile* tag)
{
    const std::vector<Dizid::CPlaybackFile*> tags = m_pWidgetPrivate->m_mapTagFiles.value(m_iWndId);
    const auto found = std::find(tags.begin(), tags.end(), tag);
    if (found != tags.end())
        InsertLabelFile(static_cast<int>(found - tags.begin()), tag);
}

void CPlaybackEditTag::UpdateTagIndex(int row)
{
    for (int r = std::max(row, 0); r < m_pTagModel->rowCount(); ++r)
        m_pTagModel->setData(m_pTagModel->index(r, ColumnIndex), QString::number(r + 1), Qt::EditRole);
}

long CPlaybackEditTag::TagTime(int row) const
{
    return static_cast<long>(m_pTagModel->index(row, ColumnTime).data(kTimeRole).toLongLong());
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& index)
{
    switch (index.column())
    {
    case ColumnLocation:
        emit SignalSetPlaybackTime(m_iWndId, static_cast<time_t>(index.data(kTimeRole).toLongLong()));
        break;
    case ColumnDelete:
        DeleteTag(index.row());
        break;
    case ColumnEdit:
        EditTag(index.row());
        break;
    default:
        break;
    }
}

bool CPlaybackEditTag::RunDeviceCall(const std::function<bool()>& call)
{
    return CBusyCall::Call<bool>(this, QString(), call).value_or(false);
}

void CPlaybackEditTag::DeleteTag(int row)
{
    Dizid::CPlaybackRemote* remote = m_pWidgetPrivate->Remote(m_iWndId);
    if (remote == nullptr)
        return;
    if (remote->m_downloader.IsDownloading())
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInformationAtScreenRightBottom(tr("Please stop download tag first."), this, false);
        return;
    }
    if (CWarningDlg::AskDestructive(tr("Information"), tr("Are you sure you want to delete the tag?"),
                                    this) != 1)
        return;
    const long time = TagTime(row);
    if (!RunDeviceCall([remote, time] { return remote->DeleteLabelFiles(time); }))
        return;
    // The device deletes every tag of that second, so every row of it goes.
    int first = -1;
    for (int r = m_pTagModel->rowCount() - 1; r >= 0; --r)
    {
        if (TagTime(r) == time && m_pTagModel->removeRow(r))
            first = r;
    }
    if (first < 0)
        return;
    UpdateTagIndex(first);
    emit SignalDeleteTag(first);
}

void CPlaybackEditTag::EditTag(int row)
{
    CLineEditDialog dialog(this);
    m_tmEditTag = static_cast<unsigned int>(TagTime(row));
    m_iEditRow = row;
    dialog.SetTagTime(m_pTagModel->index(row, ColumnTime).data().toString());
    dialog.SetInputText(m_pTagModel->index(row, ColumnName).data().toString());
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnAddTag);
    dialog.exec();
}

void CPlaybackEditTag::OnAddTag(const QString& name)
{
    Dizid::CPlaybackRemote* remote = m_pWidgetPrivate->Remote(m_iWndId);
    if (remote == nullptr)
        return;
    const std::string encoded = CLineEditDialog::DeviceBytes(name).toStdString();
    const long time = static_cast<long>(m_tmEditTag);
    if (!RunDeviceCall([remote, encoded, time] { return remote->ModifyLabelFile(encoded, time); }))
        return;
    // The row whose Edit cell was clicked, which need not be the view's current row.
    if (m_iEditRow >= 0 && m_iEditRow < m_pTagModel->rowCount() && TagTime(m_iEditRow) == time)
        m_pTagModel->setData(m_pTagModel->index(m_iEditRow, ColumnName), name, Qt::EditRole);
}
