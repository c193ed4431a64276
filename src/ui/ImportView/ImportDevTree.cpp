#include "ui/ImportView/ImportDevTree.h"
#include "ui/videowindows/PreviewPlayDlg.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/UserMgr/User/User.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/ImportRelated/LoadPicThread.h"
#include "ui/ImportView/DevinfoMoreWidget.h"
#include "ui/import/GroupImport.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/pictures/PicLabel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/pictures/PictureGroup.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace
{
constexpr int kPollMs = 500;
constexpr int kPicturesPerPass = 16;

bool HasRight(int code, uint32_t target)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(code, target);
}

// The picture of a camera whose capture failed, drawn once into the thumbnail folder.
QString ExamplePicture()
{
    const QString path = qDizid::ConvertToUnicode(Dizid::CChanelPicture::GetPictureDir().c_str(), false) +
                         QStringLiteral("example_pic.png");
    if (QFileInfo::exists(path))
        return path;
    QDir().mkpath(QFileInfo(path).path());
    QImage image(96, 75, QImage::Format_RGB32);
    image.fill(QColor(58, 62, 70));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(150, 156, 166), 2));
    painter.drawRoundedRect(QRect(30, 24, 28, 22), 3, 3);
    painter.drawPolygon(QPolygon({QPoint(58, 30), QPoint(68, 25), QPoint(68, 45), QPoint(58, 40)}));
    painter.drawLine(24, 58, 72, 14);
    painter.end();
    image.save(path, "PNG");
    return path;
}
} // namespace

CImportDevTree::CImportDevTree(QWidget* parent)
    : QFrame(parent), m_pPicGroup(new CPictureGroup(this)), m_pPicTimer(new QTimer(this)),
      m_pDevInfo(new CDevinfoMoreWidget(this))
{
    m_pPicGroup->Init(28, 96, 75, 25);
    SetMyTitle();
    connect(m_pPicGroup, &CPictureGroup::SignalPicClicked, this, &CImportDevTree::SignalPicSigleClicked);
    connect(m_pPicGroup, &CPictureGroup::SignalShowTitleExInfo, this, &CImportDevTree::OnShowDevInfo);
    connect(m_pPicGroup, &CPictureGroup::SignalTitleBtnClicked, this, &CImportDevTree::OnTitleBtnClicked);
    connect(m_pPicGroup, &CPictureGroup::SignalPicDbClicked, this, &CImportDevTree::OnLabelDbClicked);
    connect(this, &CImportDevTree::SignalMoveToNextChannel, m_pPicGroup, &CPictureGroup::OnMoveToNext);
    connect(m_pPicTimer, &QTimer::timeout, this, &CImportDevTree::LoadPicture);
    connect(m_pDevInfo, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips, m_pPicGroup,
            &CPictureGroup::SignalUpdateExinfoBtnTips);
    connect(this, &CImportDevTree::SignalUpdateExinfoBtnTips, m_pPicGroup,
            &CPictureGroup::SignalUpdateExinfoBtnTips);
    m_pDevInfo->hide();
}

CImportDevTree::~CImportDevTree()
{
    StopAll();
}

void CImportDevTree::SetMyTitle()
{
    const struct
    {
        TitleButton id;
        const char* tip;
        const char* icon;
    } buttons[] = {
        {BtnModify, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Modify"), ":/images/button/ModifySmall.png"},
        {BtnRemove, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Remove"), ":/images/public/Schedule/Remove.png"},
        {BtnRefresh, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Refresh"), ":/images/button/Fresh.png"},
        {BtnImport, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Import to Group"),
         ":/images/Import/GroupList/group.png"},
        {BtnConfig, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Config"), ":/images/button/config.png"},
    };
    QList<tagTitleBtnInfo> list;
    for (const auto& button : buttons)
        list.append({int(button.id), QString(), QCoreApplication::translate("CDeviceTitleClass", button.tip),
                     QIcon(button.icon), true});
    // An operator sees only the actions the rights allow.
    m_pPicGroup->SetHideDisabledButtons(true);
    m_pPicGroup->AddButtoninTitle(&list);
}

int CImportDevTree::SetModel(DeviceModel* model)
{
    if (model == nullptr)
        return -1;
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    m_pModel = model;
    for (const tagEntry& entry : m_entries)
        if (entry.groupId != 0)
            m_pPicGroup->DelPicGroup(entry.groupId);
    m_entries.clear();
    m_pending.clear();
    for (int row = 0; row < model->rowCount(); ++row)
        InsertRow(row);
    connect(model, &DeviceModel::DeviceLogin, this, &CImportDevTree::DeviceLogin);
    connect(model, &QAbstractItemModel::dataChanged, this, &CImportDevTree::dataChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CImportDevTree::rowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CImportDevTree::rowsRemoved);
    return 0;
}

bool CImportDevTree::ReadRow(int row, tagImportDeviceInfo& info) const
{
    info = tagImportDeviceInfo();
    if (m_pModel && m_pModel->GetDeviceInfo(row, &info.summary, info.cameras))
    {
        info.device = info.summary.device;
        return true;
    }
    qDebug("qc---Error: Get DB data error.%s,%d", "src/ui/ImportView", __LINE__);
    return false;
}

void CImportDevTree::InsertRow(int row)
{
    tagEntry entry;
    // A row that cannot be read keeps a placeholder, so later rows stay in line.
    if (ReadRow(row, entry.info) && !entry.info.summary.name.empty())
        SetPicGroupInfo(entry, Fetch::Missing);
    m_entries.insert(std::min<int>(row, m_entries.size()), entry);
}

void CImportDevTree::RefreshRow(int row, Fetch fetch)
{
    if (row < 0 || row >= m_entries.size())
        return;
    tagImportDeviceInfo info;
    if (!ReadRow(row, info))
        return;
    tagEntry& entry = m_entries[row];
    entry.info = info;
    SetPicGroupInfo(entry, fetch);
}

void CImportDevTree::SetPicGroupInfo(tagEntry& entry, Fetch fetch)
{
    const QString title = qDizid::ConvertToUnicode(entry.info.summary.name.c_str(), false);
    if (fetch == Fetch::All)
    {
        // The old pictures go first, so the labels wait for the new ones.
        for (const tagCamraInfo& camera : entry.info.cameras)
        {
            const QString old = PicturePath(camera.channel);
            if (!old.isEmpty() && !old.endsWith(QStringLiteral("example_pic.png")))
                QFile::remove(old);
        }
    }
    QList<QString> paths;
    for (const tagCamraInfo& camera : entry.info.cameras)
        paths << qDizid::ConvertToUnicode(camera.picturePath.c_str(), false);
    if (entry.groupId != 0)
        m_pPicGroup->ModifyPicGroup(entry.groupId, title, paths);
    else
        entry.groupId = m_pPicGroup->AddPicGroup(title, paths);
    if (entry.groupId == 0)
        return;
    ShowCaptions(entry);
    QList<tagChannelSnapshot> pending;
    for (const tagCamraInfo& camera : entry.info.cameras)
    {
        pending.append({entry.info.device, camera.channel});
        if (fetch == Fetch::Missing && QFileInfo::exists(PicturePath(camera.channel)))
            continue;
        if (m_pLoader == nullptr)
            m_pLoader = new CLoadPicThread(this);
        m_pLoader->ApplyPicture(entry.info.device, camera.channel);
    }
    if (!pending.isEmpty())
    {
        m_pending.insert(entry.groupId, pending);
        if (!m_pPicTimer->isActive())
            m_pPicTimer->start(kPollMs);
    }
}

void CImportDevTree::ShowCaptions(const tagEntry& entry)
{
    QList<QString> captions;
    for (const tagCamraInfo& camera : entry.info.cameras)
    {
        try
        {
            captions << (camera.channel.Empty()
                             ? QString()
                             : qDizid::ConvertToUnicode(camera.channel->GetName().c_str(), false));
        }
        catch (const Dizid::CHandleException&)
        {
            captions << QString();
        }
    }
    m_pPicGroup->SetGroupCaptions(entry.groupId, captions);
}

QString CImportDevTree::PicturePath(const Dizid::CHandle<Dizid::CChannel>& channel)
{
    try
    {
        return channel.Empty() ? QString() : qDizid::ConvertToUnicode(channel->GetData().PicturePath, false);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

void CImportDevTree::rowsInserted(const QModelIndex& miParent, int iStart, int iEnd)
{
    if (miParent.isValid() || !m_pModel)
        return;
    m_pPicGroup->BeginBatch();
    for (int row = iStart; row <= iEnd; ++row)
        if (m_pModel->index(row, 0).isValid())
            InsertRow(row);
    m_pPicGroup->EndBatch();
}

void CImportDevTree::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight)
{
    if (miTopLeft.parent().isValid())
        return;
    m_pPicGroup->BeginBatch();
    for (int row = miTopLeft.row(); row <= miBottomRight.row(); ++row)
        RefreshRow(row, Fetch::Missing);
    m_pPicGroup->EndBatch();
}

void CImportDevTree::rowsRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    if (miParent.isValid())
        return;
    for (int row = iEnd; row >= iStart; --row)
    {
        if (row >= m_entries.size())
            continue;
        const unsigned groupId = m_entries.takeAt(row).groupId;
        if (groupId != 0)
            m_pPicGroup->DelPicGroup(groupId);
    }
}

void CImportDevTree::UpdateOneDevice(Dizid::CHandle<Dizid::CDevice> device)
{
    if (!m_pModel || device.Empty())
        return;
    const int row = m_pModel->GetDeviceRowIndex(device);
    if (row < 0)
        return;
    try
    {
        const QString name = qDizid::ConvertToUnicode(device->GetName().c_str(), false);
        qDizid::LoginDevice(this, device);
        if (device->GetUserID() < 0)
        {
            const uint64_t code = device->GetLastErrorCode();
            qDizid::NoticeError(unsigned(code >> 32), unsigned(code & 0xFFFFFFFFu), name, tr("Login failed!"),
                                this);
            return;
        }
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    RefreshRow(row, Fetch::All);
}

void CImportDevTree::LoadPicture()
{
    // Groups completed by this pass are laid out together.
    m_pPicGroup->BeginBatch();
    m_iLoadBudget = kPicturesPerPass;
    const bool loading = m_pLoader != nullptr && m_pLoader->IsLoading();
    bool stillLoading = false;
    for (auto it = m_pending.begin(); it != m_pending.end();)
    {
        if (FindEntry(it.key()) < 0)
        {
            it = m_pending.erase(it);
            continue;
        }
        LoadGroupPictures(it.key(), it.value());
        // Groups after one still loading are completed on a later pass.
        if (!stillLoading && loading && !AllPicturesPresent(it.value()))
            stillLoading = true;
        if (stillLoading)
        {
            ++it;
            continue;
        }
        CompleteGroup(it.key(), it.value());
        it = m_pending.erase(it);
    }
    if (!stillLoading && m_pending.isEmpty())
    {
        m_pPicTimer->stop();
        m_iAnimation = 0;
    }
    m_pPicGroup->EndBatch();
}

void CImportDevTree::LoadGroupPictures(unsigned groupId, const QList<tagChannelSnapshot>& pending)
{
    CPicLabelList* list = nullptr;
    if (!m_pPicGroup->GetPicListbyLsh(groupId, &list))
        return; // not on the page on show
    const bool loading = m_pLoader != nullptr && m_pLoader->IsLoading();
    const int start = int(m_pPicGroup->FirstShownPosition(groupId));
    QList<CPicLabel*> labels;
    list->GetPicLabels(&labels);
    for (CPicLabel* label : labels)
    {
        const int i = start + int(label->GetPicLsh()) - 1;
        if (i < 0 || i >= pending.size() || !label->GetPicPath().isEmpty() || pending[i].channel.Empty())
            continue;
        const QString path = PicturePath(pending[i].channel);
        if (!path.isEmpty() && QFileInfo::exists(path))
        {
            if (m_iLoadBudget <= 0)
                continue; // on a later pass: a pass never holds the UI thread long
            --m_iLoadBudget;
            label->SetAnimationState(0);
            label->PutPicture(label->GetPicLsh(), path);
        }
        else if (loading)
        {
            label->SetAnimationState(++m_iAnimation);
        }
        else
        {
            label->SetAnimationState(0);
            label->PutPicture(label->GetPicLsh(), ExamplePicture());
        }
    }
}

bool CImportDevTree::AllPicturesPresent(const QList<tagChannelSnapshot>& pending) const
{
    for (const tagChannelSnapshot& snapshot : pending)
    {
        if (snapshot.channel.Empty())
            continue;
        const QString path = PicturePath(snapshot.channel);
        if (path.isEmpty() || !QFileInfo::exists(path))
            return false;
    }
    return true;
}

void CImportDevTree::CompleteGroup(unsigned groupId, const QList<tagChannelSnapshot>& pending)
{
    const int index = FindEntry(groupId);
    if (index < 0)
        return;
    // The final pictures, so that the group shows them on any page; a failed capture shows the
    // example picture.
    QList<QString> paths;
    for (const tagChannelSnapshot& snapshot : pending)
    {
        const QString path = PicturePath(snapshot.channel);
        paths << (!path.isEmpty() && QFileInfo::exists(path) ? path : ExamplePicture());
    }
    if (paths == m_pPicGroup->GroupPaths(groupId))
        return; // the labels on show have them already
    const QString title = qDizid::ConvertToUnicode(m_entries[index].info.summary.name.c_str(), false);
    m_pPicGroup->ModifyPicGroup(groupId, title, paths);
}

int CImportDevTree::FindEntry(unsigned groupId) const
{
    if (groupId == 0)
        return -1;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].groupId == groupId)
            return i;
    return -1;
}

unsigned CImportDevTree::GroupIdOfRow(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries[row].groupId : 0;
}

bool CImportDevTree::IsLoadingPictures() const
{
    return m_pPicTimer->isActive();
}

void CImportDevTree::UpdateStatus()
{
    for (const tagEntry& entry : m_entries)
    {
        try
        {
            if (entry.groupId != 0 && !entry.info.device.Empty())
                m_pPicGroup->UpdateTitleBtn(
                    BtnConfig, HasRight(Dizid::Right::DeviceParameters, entry.info.device->GetLSH()),
                    entry.groupId);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    const uint32_t none = Dizid::CUser::s_uNoneParam;
    m_pPicGroup->UpdateTitleBtn(BtnImport, HasRight(Dizid::Right::GroupManagement, none), 0);
    m_pPicGroup->UpdateTitleBtn(BtnModify, HasRight(Dizid::Right::DeviceManagement, none), 0);
    m_pPicGroup->UpdateTitleBtn(BtnRemove, HasRight(Dizid::Right::DeviceManagement, none), 0);
    UpdateCurrentPage();
}

void CImportDevTree::OnTitleBtnClicked(int iRole, unsigned uLsh)
{
    const int index = FindEntry(uLsh);
    if (index < 0)
        return;
    unsigned deviceLsh = 0;
    try
    {
        const auto& device = m_entries[index].info.device;
        if (device.Empty())
            return;
        deviceLsh = device->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    switch (iRole)
    {
    case BtnModify:
        emit SignalDeviceTreeModify(deviceLsh);
        break;
    case BtnRemove:
        emit SignalDeviceTreeRemove(deviceLsh);
        break;
    case BtnRefresh:
        emit SignalDeviceTreeFresh(deviceLsh);
        break;
    case BtnImport:
        emit SignalDeviceTreeImport(deviceLsh);
        break;
    case BtnConfig:
        emit SignalDeviceTreeConfig(deviceLsh);
        break;
    default:
        break;
    }
}

void CImportDevTree::OnLabelDbClicked(unsigned)
{
    QList<Dizid::CHandle<Dizid::CChannel>> channels;
    if (!GetSelPicHChannel(&channels) || channels.isEmpty())
        return;
    if (m_pPreviewDlg == nullptr)
        m_pPreviewDlg = new CPreviewPlayDlg(this);
    Dizid::CHandle<Dizid::CChannel> first = channels.first();
    // A preview that cannot start was reported by the pop-up itself; it stays hidden then.
    if (m_pPreviewDlg->StartPreview(first))
        m_pPreviewDlg->exec();
}

bool CImportDevTree::GetSelPicHChannel(QList<Dizid::CHandle<Dizid::CChannel>>* channels)
{
    if (channels == nullptr)
        return false;
    QMap<unsigned, QList<unsigned>> selected;
    m_pPicGroup->GetSelectedPics(&selected);
    for (auto it = selected.cbegin(); it != selected.cend(); ++it)
    {
        const int index = FindEntry(it.key());
        if (index < 0)
            continue;
        const QList<tagCamraInfo>& cameras = m_entries[index].info.cameras;
        for (unsigned id : it.value())
            if (id >= 1 && id <= unsigned(cameras.size()))
                channels->append(cameras[int(id) - 1].channel);
    }
    return true;
}

bool CImportDevTree::ShowDeviceAllOrOnlyOne(int index)
{
    if (index >= m_entries.size())
        return false;
    if (index < 0)
    {
        m_iShownDevice = -1;
        return m_pPicGroup->ShowCurGroup(0);
    }
    const unsigned groupId = m_entries[index].groupId;
    if (groupId == 0)
        return false;
    if (index != m_iShownDevice)
    {
        m_pPicGroup->ShowCurGroup(groupId);
        m_iShownDevice = index;
    }
    return true;
}

void CImportDevTree::OnShowDevInfo(unsigned uLsh, QPoint, bool bShow)
{
    const int index = FindEntry(uLsh);
    if (index < 0 || !bShow || m_pDevInfo->isVisible())
        return;
    // A device that can be asked answers later, through the pop-up's own signal.
    if (!m_pDevInfo->UpdateDevInfo(uLsh, m_entries[index].info.device))
        emit SignalUpdateExinfoBtnTips(uLsh, m_pDevInfo->ToolTipText());
}

void CImportDevTree::SetPicListFolded(bool folded)
{
    if (folded)
        m_pPicGroup->FoldAllPicList();
    else
        m_pPicGroup->ExpandAllPicList();
}

void CImportDevTree::StopAll()
{
    if (m_pLoader != nullptr && m_pLoader->isRunning())
    {
        m_pLoader->stop();
        WaitThread(*m_pLoader);
    }
    m_pDevInfo->StopUpdate();
}

void CImportDevTree::UpdateCurrentPage()
{
    m_pPicGroup->ShowGroupPage(m_pPicGroup->GetPageNO());
}

int CImportDevTree::GetPageCtrlHeiht() const
{
    return m_pPicGroup->GetPageCtrlHeiht();
}

void CImportDevTree::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pPicGroup->setGeometry(0, 0, width(), height());
}
