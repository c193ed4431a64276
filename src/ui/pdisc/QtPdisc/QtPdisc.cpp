#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "platform/DOD/HandOff.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"
#include "platform/Pdisc/Pdisc.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/pdisc/QtPdisc/IpStandardItem.h"
#include "ui/pdisc/QtPdisc/PdiscFilter.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/input/AddressCheck.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui_PdiscClassUi.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QShortcut>

#include <algorithm>
#include <cstring>

using qDizid::CDeviceNotices;

namespace
{
// On the library's thread: copy the report and post it; nothing else.
void PdiscDataCallBack(const tagPDISC_DEVICE_INFO* info, void* user)
{
    if (info == nullptr || user == nullptr)
        return;
    auto* event = new CPdiscEvent(info->iResult, qDizid::PdiscRecordFromReport(*info));
    // Made whole before Qt gets it (the thread sanitizer build sees the hand-over).
    Dizid::HandOff::Give(event);
    QCoreApplication::postEvent(static_cast<QObject*>(user), event);
}

QString SerialOf(const UiPDISC_DEVICE_INFO& info)
{
    return PDISC_TEXT(info, szSerialNo);
}

template <size_t N>
void PutText(char (&field)[N], const QByteArray& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), std::min<size_t>(N - 1, static_cast<size_t>(text.size())));
}

template <typename Handle, typename Model, typename Getter>
bool ListHasSerial(QAbstractItemModel* source, const QByteArray& serial, Getter get)
{
    auto* model = dynamic_cast<Model*>(source);
    if (model == nullptr)
        return false;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        Handle handle = get(*model, row);
        try
        {
            if (!handle.Empty() && serial == QByteArray(handle->GetData().Identifier))
                return true;
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    return false;
}
} // namespace

QtPdiscItemModel::QtPdiscItemModel(QObject* parent) : QStandardItemModel(0, ColumnCount, parent)
{
    const QStringList headers{tr("ID"),   tr("Added"),         tr("Device Type"), tr("IP"),
                              tr("Port"), tr("Serial Number"), tr("Start Time")};
    for (int column = 0; column < ColumnCount; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

QtPdiscItemModel::~QtPdiscItemModel() = default;

QtPdisc::QtPdisc(Filter filter, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), ui(new DizidUiForMac::Ui_PdiscClassUi),
      m_eFilter(filter)
{
    ui->setupUi(GetSetUpUiWidget());
    setFixedSize(780, 520);
    SetShowCloseBtn(true);
    auto* models = Dizid::CSingleton<CModelManager>::Instance();
    m_pDeviceModel = models->GetModel(CModelManager::DeviceModelId);
    m_pNvrModel = models->GetModel(CModelManager::NVRModelId);

    ui->lineEditIPAddr->setValidator(new CRegExpValidator(39, this));
    ui->lineEditIPMask->setValidator(new CRegExpValidator(39, this));
    ui->lineEditPort->setMaxLength(5);
    ui->lineEditPort->setValidator(new CIntValidator(0, 65535, this));
    ui->lineEditPort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui->lineEditPort_Password->setMaxLength(16);
    ui->m_pDefaultPwdLEdit->setMaxLength(32);

    m_pItemModel = new QtPdiscItemModel(ui->tableWidgetDevice);
    ui->tableWidgetDevice->setModel(m_pItemModel);
    ui->tableWidgetDevice->header()->setSortIndicatorShown(true);
    ui->tableWidgetDevice->header()->setSortIndicator(0, Qt::AscendingOrder);
    ui->tableWidgetDevice->header()->setSectionsClickable(true);
    ui->tableWidgetDevice->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->tableWidgetDevice->setSelectionBehavior(QAbstractItemView::SelectRows);

    connect(ui->tableWidgetDevice, &QAbstractItemView::doubleClicked, this, &QtPdisc::OnSelectDev);
    connect(ui->tableWidgetDevice, &CTableView::SignalClickRelease, this, &QtPdisc::OnDeviceTableClicked);
    connect(ui->tableWidgetDevice->header(), &QHeaderView::sectionClicked, this, &QtPdisc::SortTable);
    connect(ui->pushButtonModifyNetwork, &QPushButton::clicked, this, &QtPdisc::OnModifyNetPara);
    connect(ui->pushButtonModifyPassword, &QPushButton::clicked, this, &QtPdisc::OnDefaultPassword);
    connect(ui->pushButtonManualUpdate, &QPushButton::clicked, this, &QtPdisc::OnManualUpdate);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QtPdisc::OnCancel);
    connect(ui->pushButtonSelectDev, &QPushButton::clicked, this, &QtPdisc::OnSelectDev);
    connect(this, &QtPdisc::CancleBtn_Clicked, this, &QDialog::reject);
    connect(this, &QtPdisc::SelectDevBtn_Clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, &QtPdisc::OnStopPdisc);
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(enter, &QShortcut::activated, this, &QtPdisc::OnSelectDev);

    InitialUI();
    if (PDISC_Start_V30(PdiscDataCallBack, 1, this) == 1)
    {
        m_bStarted = true;
        PDISC_SendInquiry();
        m_selectedDevList.clear();
        EnableRightInfo(false);
    }
}

QtPdisc::~QtPdisc()
{
    OnStopPdisc();
    delete ui;
}

void QtPdisc::InitialUI()
{
    static const int kWidths[] = {50, 80, 104, 100, 60, 230, 130};
    for (int column = 0; column < QtPdiscItemModel::ColumnCount; ++column)
        ui->tableWidgetDevice->setColumnWidth(column, kWidths[column]);
    // Captions, addresses, serial numbers and start times whole in the program's font: where the
    // table is narrower than its row, it scrolls rather than shorten a serial number.
    QHeaderView* header = ui->tableWidgetDevice->header();
    qDizid::FitColumns(header, -1,
                       {{QtPdiscItemModel::ColIp, {QStringLiteral("255.255.255.255")}},
                        {QtPdiscItemModel::ColStartTime, {QStringLiteral("0000-00-00 00:00:00")}}});
    header->setSectionResizeMode(QtPdiscItemModel::ColSerial, QHeaderView::ResizeToContents);
}

void QtPdisc::OnStopPdisc()
{
    if (m_bStarted)
        PDISC_Stop();
    m_bStarted = false;
}

bool QtPdisc::NeedFilter(unsigned int type) const
{
    return qDizid::PdiscNeedFilter(m_eFilter, type);
}

void QtPdisc::customEvent(QEvent* event)
{
    Dizid::HandOff::Take(event);
    auto* report = dynamic_cast<CPdiscEvent*>(event);
    if (report == nullptr)
        return;
    const UiPDISC_DEVICE_INFO& info = report->m_devInfo;
    switch (report->m_iResult)
    {
    case PDISC_RESULT_ONLINE:
    case 4:
        if (!NeedFilter(info.iDevType))
            OnDeviceOnline(info);
        break;
    case PDISC_RESULT_CHANGED:
        if (!NeedFilter(info.iDevType))
            OnDeviceUpdate(info);
        break;
    case PDISC_RESULT_OFFLINE:
        OnDeviceOffline(SerialOf(info));
        break;
    default:
        break;
    }
}

int QtPdisc::RowOfSerial(const QString& serial) const
{
    for (int row = 0; row < m_pItemModel->rowCount(); ++row)
    {
        if (m_pItemModel->data(m_pItemModel->index(row, QtPdiscItemModel::ColSerial)).toString() == serial)
            return row;
    }
    return -1;
}

int QtPdisc::RecordOfSerial(const QString& serial) const
{
    for (int i = 0; i < m_strDeviList.size(); ++i)
    {
        if (SerialOf(m_strDeviList[i]) == serial)
            return i;
    }
    return -1;
}

bool QtPdisc::GetPdiscDeviceInfo(UiPDISC_DEVICE_INFO& info, const QString& serial) const
{
    const int index = RecordOfSerial(serial);
    if (index < 0)
        return false;
    info = m_strDeviList[index];
    return true;
}

// A device announced again (a repeat, or after it came back) refreshes its row: one row and one
// record per serial number.
void QtPdisc::OnDeviceOnline(const UiPDISC_DEVICE_INFO& dev_info)
{
    DOD_OutputDebug("[pdisc] online %s", PDISC_TEXT(dev_info, szIpv4Addr).toLatin1().constData());
    const QString serial = SerialOf(dev_info);
    if (RecordOfSerial(serial) >= 0)
    {
        OnDeviceUpdate(dev_info);
        return;
    }
    m_strDeviList.append(dev_info);
    const int row = m_pItemModel->rowCount();
    QList<QStandardItem*> items;
    for (int column = 0; column < QtPdiscItemModel::ColumnCount; ++column)
        items.append(column == QtPdiscItemModel::ColIp ? new CIpStandardItem(QString())
                                                       : new QStandardItem());
    m_pItemModel->appendRow(items);
    UpdateDeviceTable(row, dev_info, true);
}

void QtPdisc::OnDeviceUpdate(const UiPDISC_DEVICE_INFO& dev_info)
{
    const QString serial = SerialOf(dev_info);
    const int index = RecordOfSerial(serial);
    if (index >= 0)
    {
        UiPDISC_DEVICE_INFO& record = m_strDeviList[index];
        std::memcpy(record.szIpv4Addr, dev_info.szIpv4Addr, sizeof record.szIpv4Addr);
        std::memcpy(record.szIpv4Mask, dev_info.szIpv4Mask, sizeof record.szIpv4Mask);
        std::memcpy(record.szStartTime, dev_info.szStartTime, sizeof record.szStartTime);
        record.iPort = dev_info.iPort;
    }
    const int row = RowOfSerial(serial);
    if (row < 0)
        return;
    UpdateDeviceTable(row, dev_info, true);
    const QModelIndex current = ui->tableWidgetDevice->currentIndex();
    if (current.isValid() && current.row() == row && SelectedRows().size() == 1)
        DeviceTableClicked(row);
}

void QtPdisc::OnDeviceOffline(QString strDeviceID)
{
    const QList<int> selected = SelectedRows();
    const int index = RecordOfSerial(strDeviceID);
    if (index >= 0)
    {
        DOD_OutputDebug("[pdisc] offline %s %s",
                        PDISC_TEXT(m_strDeviList[index], szIpv4Addr).toLatin1().constData(),
                        strDeviceID.toLatin1().constData());
        m_strDeviList.removeAt(index);
    }
    const int row = RowOfSerial(strDeviceID);
    if (row >= 0)
        m_pItemModel->removeRow(row);
    Renumber();
    if (selected.size() == 1 && selected.first() == row)
        EnableRightInfo(false);
}

void QtPdisc::Renumber()
{
    for (int row = 0; row < m_pItemModel->rowCount(); ++row)
        m_pItemModel->item(row, QtPdiscItemModel::ColId)->setText(QString::asprintf("%03d", row + 1));
}

void QtPdisc::UpdateDeviceTable(int row, const UiPDISC_DEVICE_INFO& info, bool askAdded)
{
    if (row < 0 || row >= m_pItemModel->rowCount())
        return;
    auto cell = [&](int column) { return m_pItemModel->item(row, column); };
    if (cell(QtPdiscItemModel::ColId)->text().isEmpty())
        cell(QtPdiscItemModel::ColId)->setText(QString::asprintf("%03d", row + 1));
    if (info.szDevTypeName[0] != '\0')
        cell(QtPdiscItemModel::ColType)->setText(PDISC_TEXT(info, szDevTypeName));
    cell(QtPdiscItemModel::ColIp)->setText(PDISC_TEXT(info, szIpv4Addr));
    cell(QtPdiscItemModel::ColPort)->setText(QString::number(info.iPort));
    if (askAdded)
    {
        const QString serial = SerialOf(info);
        cell(QtPdiscItemModel::ColSerial)->setText(serial);
        const bool added = DeviceIsAdded(serial);
        cell(QtPdiscItemModel::ColAdded)->setText(added ? tr("Yes") : tr("No"));
        m_pItemModel->setData(m_pItemModel->index(row, QtPdiscItemModel::ColAdded), added, Qt::UserRole);
    }
    if (info.szStartTime[0] != '\0')
        cell(QtPdiscItemModel::ColStartTime)->setText(PDISC_TEXT(info, szStartTime));
    for (int column = 0; column < QtPdiscItemModel::ColumnCount; ++column)
        cell(column)->setEditable(false);
}

bool QtPdisc::DeviceIsAdded(const QString& serial) const
{
    const QByteArray bytes = serial.toLatin1();
    auto devices = [&]
    {
        return ListHasSerial<Dizid::CHandle<Dizid::CDevice>, DeviceModel>(
            m_pDeviceModel, bytes, [](DeviceModel& model, int row) { return model.GetDevice(row); });
    };
    auto nvrs = [&]
    {
        return ListHasSerial<Dizid::CHandle<Dizid::CNVR>, NVRModel>(
            m_pNvrModel, bytes, [](NVRModel& model, int row) { return model.GetNVR(row); });
    };
    switch (m_eFilter)
    {
    case FilterEncoder:
        return devices();
    case FilterNvr:
        return nvrs();
    case FilterNone:
        return devices() || nvrs();
    default:
        return false;
    }
}

QList<int> QtPdisc::SelectedRows() const
{
    QList<int> rows;
    if (ui->tableWidgetDevice->selectionModel() == nullptr)
        return rows;
    for (const QModelIndex& index : ui->tableWidgetDevice->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void QtPdisc::OnDeviceTableClicked(const QModelIndex&)
{
    const QList<int> rows = SelectedRows();
    if (rows.size() != 1)
    {
        EnableRightInfo(false);
        return;
    }
    EnableRightInfo(true);
    DeviceTableClicked(rows.first());
}

void QtPdisc::DeviceTableClicked(int row)
{
    if (row < 0 || row >= m_pItemModel->rowCount())
        return;
    UiPDISC_DEVICE_INFO record;
    if (!GetPdiscDeviceInfo(record, m_pItemModel->item(row, QtPdiscItemModel::ColSerial)->text()))
        return;
    ModifyEnable();
    if (qDizid::IsPdiscReadOnlyKind(record.iDevType))
        ModifyDisable();
    ui->lineEditSerial->setText(SerialOf(record));
    ui->lineEditSerial->setCursorPosition(0);
    ui->lineEditMacAddr->setText(PDISC_TEXT(record, szMac));
    ui->lineEditSoftVersion->setText(PDISC_TEXT(record, szSoftwareVersion));
    ui->lineEditIPAddr->setText(PDISC_TEXT(record, szIpv4Addr));
    ui->lineEditIPMask->setText(PDISC_TEXT(record, szIpv4Mask));
    ui->lineEditPort->setText(QString::number(record.iPort));
}

void QtPdisc::SetChangeControlsEnabled(bool enabled)
{
    for (QWidget* control :
         {static_cast<QWidget*>(ui->lineEditIPAddr), static_cast<QWidget*>(ui->lineEditIPMask),
          static_cast<QWidget*>(ui->lineEditPort), static_cast<QWidget*>(ui->m_pDefaultPwdLEdit),
          static_cast<QWidget*>(ui->lineEditPort_Password),
          static_cast<QWidget*>(ui->pushButtonModifyNetwork),
          static_cast<QWidget*>(ui->pushButtonModifyPassword)})
        control->setEnabled(enabled);
}

void QtPdisc::ModifyEnable()
{
    SetChangeControlsEnabled(true);
}

void QtPdisc::ModifyDisable()
{
    SetChangeControlsEnabled(false);
}

void QtPdisc::EnableRightInfo(bool enable)
{
    if (enable)
    {
        ui->lineEditSerial->setEnabled(true);
        ModifyEnable();
        return;
    }
    ui->lineEditMacAddr->clear();
    ui->lineEditSoftVersion->clear();
    for (QLineEdit* edit : {ui->lineEditSerial, ui->lineEditIPAddr, ui->lineEditIPMask, ui->lineEditPort,
                            static_cast<QLineEdit*>(ui->lineEditPort_Password),
                            static_cast<QLineEdit*>(ui->m_pDefaultPwdLEdit)})
    {
        edit->clear();
        edit->setEnabled(false);
    }
    ui->pushButtonModifyNetwork->setEnabled(false);
    ui->pushButtonModifyPassword->setEnabled(false);
}

void QtPdisc::ShowTip(QWidget* field, const QString& text)
{
    CDeviceNotices::FieldTip(field, text);
}

// The request's address field holds IPv4 only, so an IPv6 address is refused here.
void QtPdisc::OnModifyNetPara()
{
    if (!ui->tableWidgetDevice->currentIndex().isValid())
    {
        CDeviceNotices::Toast(tr("Please select a device."), this);
        return;
    }
    const QString address = ui->lineEditIPAddr->text().trimmed();
    const QString mask = ui->lineEditIPMask->text().trimmed();
    const int port = ui->lineEditPort->text().trimmed().toInt();
    if (address.isEmpty())
        return ShowTip(ui->lineEditIPAddr, tr("IP address cannot be empty."));
    if (!qDizid::ParseIp4(address))
        return ShowTip(ui->lineEditIPAddr, tr("IP Address not correct."));
    if (mask.isEmpty())
        return ShowTip(ui->lineEditIPMask, tr("Subnet mask cannot be empty."));
    if (!qDizid::IsNetMask(mask))
        return ShowTip(ui->lineEditIPMask, tr("Subnet Mask not correct."));
    if (port < 2000 || port > 65535)
        return ShowTip(ui->lineEditPort, tr("Device port ranges from 2000 to 65535."));
    const QString password = ui->lineEditPort_Password->text().trimmed();
    if (password.isEmpty())
        return ShowTip(ui->lineEditPort_Password, tr("Password cannot be empty."));

    tagPDISC_NET_PARAM request;
    std::memset(&request, 0, sizeof request);
    UiPDISC_DEVICE_INFO record;
    if (GetPdiscDeviceInfo(record, ui->lineEditSerial->text()))
    {
        std::memcpy(request.szGateway, record.szGateway, sizeof request.szGateway);
        std::memcpy(request.szIpv6Addr, record.szIpv6Addr, sizeof record.szIpv6Addr);
        std::memcpy(request.szIpv6Gateway, record.szIpv6Gateway, sizeof record.szIpv6Gateway);
        request.byNetOpt1 = record.byNetOpt1;
        request.byNetOpt2 = record.byNetOpt2;
    }
    PutText(request.szIpv4Addr, address.toLatin1());
    PutText(request.szIpv4Mask, mask.toLatin1());
    request.wPort = static_cast<uint16_t>(port);
    const QByteArray mac = ui->lineEditMacAddr->text().trimmed().toLatin1();
    const QByteArray secret = password.toLatin1();
    // Reports keep coming while the device answers, and one may move or remove the current row.
    const QPersistentModelIndex current = ui->tableWidgetDevice->currentIndex();
    if (!DeviceCall([&]
                    { return PDISC_ModifyDeviceNetParam(mac.constData(), secret.constData(), &request); }))
    {
        CDeviceNotices::WithEvent(tr("Modify network parameter failed!"), this);
        return;
    }
    const int row = current.row();
    const int index =
        current.isValid() ? RecordOfSerial(m_pItemModel->item(row, QtPdiscItemModel::ColSerial)->text()) : -1;
    if (index >= 0)
    {
        UiPDISC_DEVICE_INFO& stored = m_strDeviList[index];
        PutText(stored.szIpv4Addr, address.toLatin1());
        PutText(stored.szIpv4Mask, mask.toLatin1());
        stored.iPort = port;
        m_pItemModel->item(row, QtPdiscItemModel::ColIp)->setText(address);
        m_pItemModel->item(row, QtPdiscItemModel::ColPort)->setText(QString::number(port));
    }
    CDeviceNotices::Toast(tr("Modify network parameter succeed."), this);
}

void QtPdisc::OnDefaultPassword()
{
    if (!ui->tableWidgetDevice->currentIndex().isValid())
    {
        CDeviceNotices::Toast(tr("Please select a device."), this);
        return;
    }
    const QString text = ui->m_pDefaultPwdLEdit->text();
    if (text.isEmpty())
        return ShowTip(ui->m_pDefaultPwdLEdit, tr("Password cannot be empty."));
    const QByteArray serial = ui->lineEditSerial->text().toLatin1();
    const QByteArray code = text.toLatin1();
    if (DeviceCall([&] { return PDISC_ResetDefaultPasswd(serial.constData(), code.constData()); }))
        CDeviceNotices::Toast(tr("Restore default password succeed."), this);
    else
        CDeviceNotices::WithEvent(tr("Restore default password failed!"), this);
}

// Each waits up to twice two seconds for the device: on a worker, behind the busy dialog.
bool QtPdisc::DeviceCall(const std::function<int()>& call)
{
    return CBusyCall::Call<int>(this, tr("Please wait..."), call).value_or(0) == 1;
}

void QtPdisc::OnManualUpdate()
{
    PDISC_SendInquiry();
}

void QtPdisc::OnCancel()
{
    emit CancleBtn_Clicked();
}

// The question names every device picked (address and serial number), so the operator confirms
// what the network announced before anything logs in to it.
void QtPdisc::OnSelectDev()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
    {
        CDeviceNotices::Toast(tr("Please select a device."), this);
        return;
    }
    m_selectedDevList.clear();
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
    {
        const QModelIndex added = m_pItemModel->index(*row, QtPdiscItemModel::ColAdded);
        UiPDISC_DEVICE_INFO record;
        if (!m_pItemModel->data(added, Qt::UserRole).toBool() &&
            GetPdiscDeviceInfo(record, m_pItemModel->item(*row, QtPdiscItemModel::ColSerial)->text()))
            m_selectedDevList.append(record);
    }
    const bool one = rows.size() == 1;
    if (m_selectedDevList.isEmpty())
    {
        CDeviceNotices::Toast(one ? tr("This device already exists.") : tr("These devices already exist."),
                              this);
        return;
    }
    QString text = one ? tr("Are you sure you want to add this device?")
                       : tr("Are you sure you want to add these devices?");
    for (const UiPDISC_DEVICE_INFO& record : m_selectedDevList)
        text += QLatin1Char('\n') + PDISC_TEXT(record, szIpv4Addr) + QLatin1String("  ") + SerialOf(record);
    if (CDeviceNotices::Ask(tr("Information"), text, this) == 1)
        emit SelectDevBtn_Clicked();
}

void QtPdisc::SortTable(int iIndex)
{
    QHeaderView* header = ui->tableWidgetDevice->header();
    header->setSortIndicatorShown(true);
    m_pItemModel->sort(iIndex, header->sortIndicatorOrder());
}
