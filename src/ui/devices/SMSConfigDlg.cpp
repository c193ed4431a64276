#include "ui/devices/SMSConfigDlg.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Singleton.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/logic/DeviceFormCheck.h"
#include "ui/models/GroupComboModel.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/ModelManager.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_SMSConfig.h"

using qDizid::CDeviceNotices;

namespace
{
constexpr int kListen = 0;
constexpr int kUpper = 1;
constexpr int kLower = 2;
constexpr int kPrivate = 3;

CGroupModel* Groups()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
}
} // namespace

CSMSConfigDlg::CSMSConfigDlg(const Dizid::CHandle<Dizid::CSMS>& server, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pForm(new DizidUiForMac::Ui_SMSConfigUi),
      m_hServer(server), m_pGroups(new GroupComboModel(false, this))
{
    m_pForm->setupUi(GetSetUpUiWidget());
    setFixedSize(450, 430);
    SetTitle(tr("Stream Media Server Config"));
    SetShowCloseBtn(true);
    for (QLineEdit* edit :
         {m_pForm->m_pListenLEdit, m_pForm->m_pPPortLEdit, m_pForm->m_pUPoolLEdit, m_pForm->m_pLPoolLEdit})
    {
        edit->setMaxLength(5);
        edit->setValidator(new CIntValidator(0, 65535, this));
    }
    m_pForm->m_pPPortLabel->hide();
    m_pForm->m_pPPortLEdit->hide();
    m_pForm->m_pPPortLEdit->setText(QStringLiteral("11119"));
    uint16_t lower = 0, upper = 0, listen = 0;
    if (!ReadRemote(lower, upper, listen))
    {
        try
        {
            const uint64_t code = m_hServer->GetLastErrorCode();
            CDeviceNotices::Error(
                static_cast<unsigned>(code >> 32), static_cast<unsigned>(code & 0xFFFFFFFFu),
                qDizid::ConvertToUnicode(m_hServer->GetData().Name, false), QString(), parent);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    m_read[kListen] = listen;
    m_read[kUpper] = upper;
    m_read[kLower] = lower;
    m_pForm->m_pListenLEdit->setText(QString::number(listen));
    m_pForm->m_pUPoolLEdit->setText(QString::number(upper));
    m_pForm->m_pLPoolLEdit->setText(QString::number(lower));
    m_pGroups->LoadGroupModel(Groups());
    m_pForm->m_pcombGroup->setModel(m_pGroups);
    connect(m_pForm->m_pcombGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSMSConfigDlg::GroupComboSelected);
    m_pForm->m_ptableCamera->SetColumnCount(1);
    m_pForm->m_ptableCamera->SetHeaderLabels({tr("All")});
    m_pForm->m_ptableCamera->SetHeaderCheckState(0, false);
    ShowChannel();
}

CSMSConfigDlg::~CSMSConfigDlg()
{
    delete m_pForm;
}

bool CSMSConfigDlg::ReadRemote(uint16_t& lower, uint16_t& upper, uint16_t& listen)
{
    Dizid::CHandle<Dizid::CSMS> server = m_hServer;
    const auto read =
        CBusyCall::Call<bool>(parentWidget() != nullptr ? parentWidget() : this, tr("Reading..."),
                              [&, server]() mutable
                              {
                                  try
                                  {
                                      return server->GetRemoteConfig(lower, upper, listen);
                                  }
                                  catch (const Dizid::CHandleException&)
                                  {
                                      return false;
                                  }
                              });
    return read.value_or(false);
}

void CSMSConfigDlg::GroupComboSelected(int)
{
    m_mapShown.clear();
    ShowChannel();
}

void CSMSConfigDlg::ShowChannel()
{
    m_iGroupRow = m_pForm->m_pcombGroup->currentIndex();
    CGroupModel* groups = Groups();
    if (groups != nullptr)
        AddCamerasToTable(groups, groups->index(m_iGroupRow, 0));
}

void CSMSConfigDlg::AddCamerasToTable(QAbstractItemModel* groups, const QModelIndex& group)
{
    if (!group.isValid())
        return;
    CTableView* table = m_pForm->m_ptableCamera;
    table->Clear();
    m_mapShown.clear();
    uint32_t ownLSH = Dizid::INVALID_LSH;
    try
    {
        ownLSH = m_hServer->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
    }
    auto* tree = static_cast<CGroupModel*>(groups);
    for (int r = 0; r < groups->rowCount(group); ++r)
    {
        const QModelIndex child = groups->index(r, 0, group);
        if (!child.isValid())
            break;
        if (child.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera)
            continue;
        const Dizid::CHandle<Dizid::CStream> camera = tree->GetStream(group.row(), r);
        bool assigned = false;
        try
        {
            assigned = !camera.Empty() && camera->GetData().SMSLSH == ownLSH;
        }
        catch (const Dizid::CHandleException&)
        {
        }
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, child.data(Qt::DisplayRole).toString());
        table->SetCheckState(row, 0, assigned);
        table->SetUserDefineData(row, 0, r, Qt::UserRole);
        if (assigned)
            m_mapShown[r] = true;
    }
}

QMap<int, bool> CSMSConfigDlg::ReadMarks() const
{
    QMap<int, bool> marks = m_mapShown;
    QAbstractItemModel* cells = m_pForm->m_ptableCamera->model();
    for (int row = 0; cells != nullptr && row < cells->rowCount(); ++row)
    {
        const QModelIndex cell = cells->index(row, 0);
        const int r = cell.data(Qt::UserRole).toInt();
        if (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            marks[r] = true;
        else if (marks.value(r, false))
            marks[r] = false;
    }
    return marks;
}

uint16_t CSMSConfigDlg::FieldPort(int which) const
{
    const QLineEdit* fields[] = {m_pForm->m_pListenLEdit, m_pForm->m_pUPoolLEdit, m_pForm->m_pLPoolLEdit,
                                 m_pForm->m_pPPortLEdit};
    QString text = fields[which]->text();
    text.remove(QLatin1Char(' '));
    return qDizid::FormPort(text);
}

CSMSConfigDlg::tagPortCheck CSMSConfigDlg::CheckPorts(uint16_t listen, uint16_t lower, uint16_t upper,
                                                      uint16_t privatePort)
{
    if (lower >= upper)
        return {tagPortCheck::NoticeWithEvent, tr("Save port pool parameters failed!")};
    if (upper - lower < 200)
        return {tagPortCheck::Notice, tr("PortPool interval can not be less than 200.")};
    if (listen < 554)
        return {tagPortCheck::ListenTip, tr("Port No. ranges from 554 to 65535.")};
    if (listen == privatePort)
        return {tagPortCheck::Notice, tr("Listen port cannot be same as private port.")};
    return {};
}

void CSMSConfigDlg::WriteMarks(const QMap<int, bool>& marks) const
{
    CGroupModel* groups = Groups();
    if (groups == nullptr)
        return;
    for (auto mark = marks.cbegin(); mark != marks.cend(); ++mark)
    {
        Dizid::CHandle<Dizid::CStream> camera = groups->GetStream(m_iGroupRow, mark.key());
        try
        {
            if (!camera.Empty())
                camera->SetSMS(mark.value() ? m_hServer : Dizid::CHandle<Dizid::CSMS>());
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
}

void CSMSConfigDlg::accept()
{
    const uint16_t listen = FieldPort(kListen), upper = FieldPort(kUpper), lower = FieldPort(kLower),
                   privatePort = FieldPort(kPrivate);
    const QMap<int, bool> marks = ReadMarks();
    const bool portsChanged = listen != m_read[kListen] || upper != m_read[kUpper] || lower != m_read[kLower];
    if (!portsChanged && marks == m_mapShown)
    {
        QDialog::accept();
        return;
    }
    const tagPortCheck check = CheckPorts(listen, lower, upper, privatePort);
    if (check.way != tagPortCheck::None)
    {
        m_pForm->m_ptabWidget->setCurrentIndex(0);
        if (check.way == tagPortCheck::ListenTip)
            CDeviceNotices::FieldTip(m_pForm->m_pListenLEdit, check.message);
        else if (check.way == tagPortCheck::NoticeWithEvent)
            CDeviceNotices::WithEvent(check.message, this);
        else
            CDeviceNotices::Toast(check.message, this);
        return;
    }
    if (portsChanged)
    {
        Dizid::CHandle<Dizid::CSMS> server = m_hServer;
        const auto saved =
            CBusyCall::Call<bool>(this, tr("Saving..."),
                                  [=]() mutable
                                  {
                                      try
                                      {
                                          return server->SetRemoteConfig(listen, lower, upper, privatePort);
                                      }
                                      catch (const Dizid::CHandleException&)
                                      {
                                          return false;
                                      }
                                  });
        if (!saved.value_or(false))
        {
            try
            {
                const uint64_t code = m_hServer->GetLastErrorCode();
                CDeviceNotices::Error(static_cast<unsigned>(code >> 32),
                                      static_cast<unsigned>(code & 0xFFFFFFFFu),
                                      qDizid::ConvertToUnicode(m_hServer->GetData().Name, false),
                                      tr("Remote config failed!"), this);
            }
            catch (const Dizid::CHandleException&)
            {
                QDialog::reject();
            }
            return;
        }
    }
    WriteMarks(marks);
    QDialog::accept();
    CDeviceNotices::Toast(tr("Save successful. It will take effect after reconnecting."), parentWidget());
}
