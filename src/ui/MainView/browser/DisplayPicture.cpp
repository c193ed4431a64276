#include "ui/MainView/browser/DisplayPicture.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/MainView/browser/MediaRows.h"
#include "ui/devicetools/SnapShotDialog.h"
#include "ui/models/ModelManager.h"
#include "ui/models/StreamComboModel.h"
#include "ui/pictures/PageInfo.h"
#include "ui/pictures/PicDataModel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui_PictureFilterBar.h"

#include <QApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>

#include <algorithm>

using Dizid::CHandle;

namespace
{
Dizid::CFileMgr& Files()
{
    return *Dizid::CSingleton<Dizid::CFileMgr>::Instance();
}

void Notice(const QString& text, QWidget* parent)
{
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent, false);
}
} // namespace

CDisplayPicture::CDisplayPicture(QWidget* parent)
    : QFrame(parent), m_pFilterBar(new DizidUiForMac::Ui_CPictureFilterBar),
      m_pStreamComboModel(new StreamComboModel(true)), m_pPicDataModel(new CPicDataModel),
      m_pSelectedDataModel(new CPicDataModel(false))
{
    m_pLabelTitle = new QLabel(this);
    m_pLabelTitle->setMinimumHeight(30);
    m_pLabelTitle->setStyleSheet(QStringLiteral("padding: 0px;"));
    m_pFrameFilter = new QFrame(this);
    m_pFilterBar->setupUi(m_pFrameFilter);
    m_pFrameFilter->resize(886, 70);
    m_pFilterBar->m_pEditStartDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    // As wide as a whole date and time beside the calendar key: a cut second reads as another time.
    for (QDateTimeEdit* edit : {m_pFilterBar->m_pEditStartDateTime, m_pFilterBar->m_pEditStopDateTime})
        edit->setFixedWidth(std::max(edit->minimumWidth(), edit->sizeHint().width()));
    m_pFilterBar->m_pComboStream->setModel(m_pStreamComboModel);
    m_pPicList = new CPicLabelList(172, 120, this);
    m_pPicList->setObjectName(QStringLiteral("m_pPicList"));
    m_pPicList->setStyleSheet(QStringLiteral("QFrame#m_pPicList{background: rgb(213, 213, 213);}"));
    m_pPicList->SetModel(m_pPicDataModel);
    m_pPageInfo = new CPageInfo(this);
    connect(m_pPicList, &CPicLabelList::SignalSetPageInfo, this, &CDisplayPicture::OnSetPageInfo);
    connect(m_pPicList, &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPicture::OnLabelDbClicked);
    connect(m_pPicList, &CPicLabelList::SignalLabelClicked, this, &CDisplayPicture::OnLabelClicked);
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, m_pPicList, &CPicLabelList::OnShowPage);
    connect(m_pFilterBar->m_pSearchBtn, &QPushButton::clicked, this, &CDisplayPicture::OnSearch);
    connect(m_pFilterBar->m_pComboStream, &QComboBox::currentIndexChanged, this,
            &CDisplayPicture::StreamComboSelected);
}

CDisplayPicture::~CDisplayPicture()
{
    delete m_pPicList; // its thumbnails refer to the models below
    m_pPicList = nullptr;
    delete m_pSelectedDataModel;
    delete m_pPicDataModel;
    delete m_pStreamComboModel;
    delete m_pFilterBar;
}

bool CDisplayPicture::SetStreamComboBoxModel(const QModelIndex& groupIndex)
{
    if (!groupIndex.isValid() || groupIndex.row() < 0 || groupIndex.column() < 0 || !groupIndex.model())
        return false;
    disconnect(m_pFilterBar->m_pComboStream, &QComboBox::currentIndexChanged, this,
               &CDisplayPicture::StreamComboSelected);
    m_pStreamComboModel->LoadStreamInfo(Dizid::CSingleton<CModelManager>::Instance()->GetModel(1),
                                        groupIndex.row());
    m_pFilterBar->m_pComboStream->setModel(m_pStreamComboModel);
    connect(m_pFilterBar->m_pComboStream, &QComboBox::currentIndexChanged, this,
            &CDisplayPicture::StreamComboSelected);
    return true;
}

void CDisplayPicture::ClearList()
{
    m_pPicList->DelPics(m_listPicLsh);
    m_listPicLsh.clear();
    m_pPageInfo->HideAllPage();
}

void CDisplayPicture::SetPictureGroup(CHandle<Dizid::CGroup>& group)
{
    m_bShowPicOnDbClick = !IsClipBrowser();
    if (group.Empty())
        return;
    m_hGroup = group;
    ClearList();
    m_pFilterBar->m_pEditStopDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    const std::vector<tagMediaRow> rows =
        FindByGroup(m_pFilterBar->m_pEditStartDateTime->dateTime().toSecsSinceEpoch(),
                    m_pFilterBar->m_pEditStopDateTime->dateTime().toSecsSinceEpoch());
    m_iFileCount = static_cast<int>(rows.size());
    ShowPicList(rows);
}

void CDisplayPicture::SearchPicture()
{
    const QDateTime start = m_pFilterBar->m_pEditStartDateTime->dateTime();
    const QDateTime stop = m_pFilterBar->m_pEditStopDateTime->dateTime();
    if (stop < start)
    {
        Notice(QCoreApplication::translate("QObject", "The start time should be earlier than  end time."),
               this);
        return;
    }
    if (start.addMonths(1) < stop)
    {
        Notice(QCoreApplication::translate("QObject",
                                           "Only support the snapshot query within one month period."),
               this);
        return;
    }
    const int index = m_pFilterBar->m_pComboStream->currentIndex();
    std::vector<tagMediaRow> rows;
    if (index < 1)
        rows = FindByGroup(start.toSecsSinceEpoch(), stop.toSecsSinceEpoch());
    else
        rows = FindByCamera(start.toSecsSinceEpoch(), stop.toSecsSinceEpoch(),
                            m_pStreamComboModel->index(index, 0).data(32).toUInt());
    m_iFileCount = static_cast<int>(rows.size());
    ClearList();
    ShowPicList(rows);
}

std::vector<CDisplayPicture::tagMediaRow> CDisplayPicture::FindByGroup(qint64 begin, qint64 end) const
{
    std::vector<Dizid::tagSnapshotFileData> rows;
    Files().FindSnapshotFilesByGroup(rows, static_cast<time_t>(begin), static_cast<time_t>(end), m_hGroup);
    return qDizid::ToMediaRows(rows);
}

std::vector<CDisplayPicture::tagMediaRow> CDisplayPicture::FindByCamera(qint64 begin, qint64 end,
                                                                        uint32_t camera) const
{
    std::vector<Dizid::tagSnapshotFileData> rows;
    Files().FindSnapshotFilesByStream(rows, static_cast<time_t>(begin), static_cast<time_t>(end), camera);
    return qDizid::ToMediaRows(rows);
}

bool CDisplayPicture::DeleteRow(uint32_t lsh, uint64_t& errorCode) const
{
    if (Files().DelSnapshotFile(lsh, true))
        return true;
    errorCode = Files().GetLastErrorCode();
    return false;
}

void CDisplayPicture::ShowPicList(const std::vector<tagMediaRow>& rows)
{
    m_pLabelTitle->setText(IsClipBrowser()
                               ? QCoreApplication::translate("CDisplayPlayBackVideo", "Local Clips")
                               : tr("Local Snapshots"));
    QList<QString> paths;
    QList<QString> tips;
    QList<QString> captions;
    const int count = std::min(m_iFileCount, static_cast<int>(rows.size()));
    for (int i = 0; i < count; ++i)
    {
        paths.append(ThumbnailOf(rows[i]));
        tips.append(GetPicTooltip(rows[i]));
        captions.append(CaptionOf(rows[i]));
    }
    if (paths.isEmpty())
        return;
    m_listPicLsh = m_pPicList->AddPics(paths);
    m_pPicList->SetLabelCaptions(captions);
    m_pPicList->SetLabelTips(tips);
    m_pPicList->show();
    for (int i = 0; i < m_listPicLsh.size() && i < count; ++i)
    {
        CDataItem* item = m_pPicDataModel->GetItem(m_listPicLsh[i]);
        if (item == nullptr)
            continue;
        item->SetData(rows[i].FilePath, KeyPath);
        item->SetData(rows[i].FileName, KeyName);
        item->SetData(rows[i].LSH, KeyRow);
        item->SetData(rows[i].StreamLSH, KeyCamera);
    }
}

QString CDisplayPicture::SizeLine(quint64 bytes) const
{
    const quint64 kib = bytes / 1024;
    return tr("Size(KB):") + QString::number(kib == 0 ? 1 : kib);
}

QString CDisplayPicture::GetPicTooltip(const tagMediaRow& row) const
{
    return QStringList{
        tr("Name:") + QLatin1Char(' ') + row.FileName, tr("Path:") + QLatin1Char(' ') + row.FilePath,
        SizeLine(row.FileSize),
        tr("Create Time:") + QLatin1Char(' ') +
            QDateTime::fromSecsSinceEpoch(row.CreateTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))}
        .join(QLatin1Char('\n'));
}

QString CDisplayPicture::CaptionOf(const tagMediaRow& row) const
{
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(row.CreateTime);
    // The date only when it is not today's: the time is what tells the pictures apart.
    const QString when = taken.toString(
        taken.date() == QDate::currentDate() ? QStringLiteral("hh:mm:ss") : QStringLiteral("MM-dd hh:mm:ss"));
    try
    {
        const Dizid::CHandle<Dizid::CStream> camera =
            m_hGroup.Empty() ? Dizid::CHandle<Dizid::CStream>() : m_hGroup->FindStream(row.StreamLSH);
        if (!camera.Empty())
            return when + QStringLiteral("  ") + qDizid::ConvertToUnicode(camera->GetName().c_str(), false);
    }
    catch (const Dizid::CHandleException&)
    {
        // The camera went meanwhile: the time alone.
    }
    return when;
}

void CDisplayPicture::OnSearch()
{
    m_pPicList->SetNoSelectedPic();
    SearchPicture();
}

void CDisplayPicture::StreamComboSelected(int)
{
    m_pPicList->SetNoSelectedPic();
    SearchPicture();
}

void CDisplayPicture::OnSetPageInfo(uint uiTotalPageNum, uint uiCurPage)
{
    m_pPageInfo->SetPageInfo(static_cast<int>(uiTotalPageNum));
    m_pPageInfo->ShowSelectedPage(uiCurPage);
}

void CDisplayPicture::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() != Qt::ControlModifier)
        m_pPicList->SetNoSelectedPic();
}

void CDisplayPicture::OnLabelDbClicked(uint uLsh)
{
    if (m_bShowPicOnDbClick && m_listPicLsh.contains(uLsh))
        ShowPicsMgr(uLsh);
}

void CDisplayPicture::ShowPicsMgr(unsigned int id)
{
    CDataItem* item = m_pPicDataModel->GetItem(id);
    if (item == nullptr)
        return;
    if (m_pSnapShotDialog == nullptr)
        m_pSnapShotDialog = new SnapShotDialog(this);
    auto* viewer = static_cast<SnapShotDialog*>(m_pSnapShotDialog.data());
    viewer->SetSnapFile(item->GetData(KeyPath).toString());
    viewer->show();
}

QList<unsigned int> CDisplayPicture::SelectedOrNotice()
{
    const QList<unsigned int> ids = m_pPicList->GetSelectedPics(m_pSelectedDataModel);
    if (ids.isEmpty())
        Notice(IsClipBrowser() ? QCoreApplication::translate("QObject", "Please choose a clip.")
                               : QCoreApplication::translate("QObject", "Please choose a picture."),
               this);
    return ids;
}

QStringList CDisplayPicture::SelectedPaths(const QList<unsigned int>& ids) const
{
    QStringList paths;
    for (unsigned int id : ids)
    {
        if (CDataItem* item = m_pSelectedDataModel->GetItem(id))
            paths.append(item->GetData(KeyPath).toString());
    }
    return paths;
}

bool CDisplayPicture::RemovePicture()
{
    const QList<unsigned int> ids = SelectedOrNotice();
    if (ids.isEmpty())
        return false;
    if (CWarningDlg::AskDestructive(tr("Delete File"), tr("Are you sure you want to delete selected files?"),
                                    this) != 1)
        return false;
    QList<unsigned int> deleted;
    uint64_t error = 0;
    for (unsigned int id : ids)
    {
        CDataItem* item = m_pSelectedDataModel->GetItem(id);
        if (item && DeleteRow(item->GetData(KeyRow).toUInt(), error))
            deleted.append(id);
    }
    const bool allDeleted = deleted.size() == ids.size();
    if (!allDeleted)
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(static_cast<unsigned int>(error >> 32),
                                                             static_cast<unsigned int>(error & 0xffffffffu),
                                                             QString(), tr("Remove file failed!"), this);
    // What was deleted leaves the list; what failed stays listed.
    const unsigned int next = m_pPicList->GetNextPicLsh(ids.last());
    m_pPicList->DelPics(deleted);
    for (unsigned int id : deleted)
        m_listPicLsh.removeAll(id);
    if (!allDeleted)
        return false;
    m_pPicList->SetPicSelected(next != CPicLabelList::s_noPicture ? next : m_pPicList->GetFirstPicLsh());
    return true;
}

void CDisplayPicture::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int h = height();
    const int filter = m_pFrameFilter->height();
    const int title = m_pLabelTitle->height();
    m_pFrameFilter->setGeometry(10, 10, w - 20, filter);
    m_pLabelTitle->setGeometry(10, 10 + filter, w - 20, title);
    m_pPicList->setGeometry(10, filter + title + 20, w - 20, h - m_pPageInfo->height() - filter - title - 20);
    m_pPageInfo->setGeometry(10, h - m_pPageInfo->height(), w - 20, m_pPageInfo->height());
    QFrame::resizeEvent(event);
}
