#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "ui/configkit/DeviceLoginWatch.h"
#include "ui/configkit/PageHost.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "module/Public/IPAlarmName.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/encoderconfig/TableColumns.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

using namespace qDizid::EncoderConfig;
namespace Kit = qDizid::ConfigKit;

namespace Kit = qDizid::ConfigKit;

namespace
{
constexpr int s_nDialogWidth = 900;
constexpr int s_nDialogHeight = 660;
constexpr int s_nReadAgainGap = 5; // as between the other keys
constexpr int s_nDeviceBackRetryMs = 200;
constexpr int s_nChannelAbilityQueries = 64;
constexpr uint32_t s_nFlowInterval = 10;
constexpr int s_nTypeHybridEncoder = 2301;
constexpr int s_nOwnAlarmOutputs = 32;        // trigger flags 0-31
constexpr int s_nFirstIpAlarmFlag = 32;       // trigger flags 32-95, one per IP alarm-output entry
constexpr unsigned int s_nExcAudioBit = 1;    // 0x02
constexpr unsigned int s_nExcUploadBit = 2;   // 0x04
constexpr unsigned int s_nExcAlarmOutBit = 3; // 0x08
constexpr unsigned int s_nExcEmailBit = 4;    // 0x10
constexpr int s_nFlagRole = Qt::UserRole;
constexpr int s_nChannelEnabledRole = Qt::UserRole + 1;
constexpr int s_nCustomProtocols = 16;
constexpr int s_nUsagePollMs = 1000;
constexpr int s_nAnalogChannels = 64; // the IP-channel record's analog table
constexpr int s_nExceptionEntries = static_cast<int>(std::size(DEZ_EXCEPTION_V30{}.handles));

// The device counts of the parameter record (bytes 116-132).
int Count(const DEZ_DEVICECFG_V40& record, int position)
{
    return record.devCounts[position];
}
// The channels a device records: its analog ones, or on a recorder without any (an NVR) its IP
// channels, which would otherwise read as a device of no channels.
int ChannelCount(const DEZ_DEVICECFG_V40& record)
{
    const int analog = Count(record, DEZ_DEVCOUNT_ANALOG);
    return analog != 0 ? analog : Count(record, DEZ_DEVCOUNT_IP);
}
int ZeroChannelCount(const DEZ_DEVICECFG_V40& record)
{
    return DEZ_ZeroChannelCount(record);
}

// A device text of a fixed field: up to its first zero, never beyond the field.
QByteArray FieldText(const char* field, size_t size)
{
    return QByteArray(field, static_cast<int>(strnlen(field, size)));
}

bool AnyIpAlarmOutputInUse(const DEZ_IPALARMOUTCFG& record)
{
    for (const DEZ_IPALARMOUTINFO& entry : record.outputs)
        if (entry.ipDeviceId != 0)
            return true;
    return false;
}

const Dizid::CDeviceAbilityMgr& Ability()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

void PostFlowEvent(void* user, int type, const tagDEZ_FLOW_INFO* info)
{
    if (user == nullptr || info == nullptr)
        return;
    // The event is made on the UI thread, where the dialog reads it.
    auto* target = static_cast<QObject*>(user);
    CHandOver::Post(target,
                    [target, type, sent = info->sentKbps, received = info->receivedKbps]
                    {
                        qDizid::CCustomEvent event(type);
                        event.SetData(QString::number(sent), qDizid::KeySecond);
                        event.SetData(QString::number(received), qDizid::KeyThird);
                        QCoreApplication::sendEvent(target, &event);
                    });
}
} // namespace

// What the first load gathers on the worker; the UI thread takes it over.
struct CDeviceConfig::tagFirstLoad
{
    std::vector<CRecordSet::tagReadOutcome> device;
    std::vector<CRecordSet::tagReadOutcome> others;
    size_t othersAsked = 0;
    Dizid::BasicCapability basic;
    unsigned int basicError = 0;
    Dizid::AlarmAbility alarm;
    unsigned int alarmError = 0;
    std::map<int, Dizid::DynChannelAbility> channels;
    unsigned int channelError = 0;
    int flowHandle1 = -1;
    int flowHandle2 = -1;
};

CDeviceConfig::CDeviceConfig(int userID, QWidget* parent, tagEncoderDeviceCalls calls)
    : CBaseDialog(parent, false, false, false, false, true),
      m_login(calls.login ? calls.login(userID) : CDeviceLogin::Fixed(userID)), m_calls(std::move(calls)),
      ui(std::make_unique<DizidUiForMac::tagDeviceConfigForms>()), m_pRunner(new CCallRunner(this)),
      m_pUserModel(new QStandardItemModel(0, 4, this)),
      m_pExcAlarmOutModel(new QStandardItemModel(0, 1, this)),
      m_struDeviceCfgV40(m_records.Add<DEZ_DEVICECFG_V40>(
          {DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40, 0, tr("Device parameters")})),
      m_pIPParaCfgV40(m_records.Add<tagDEZ_IPPARACFG_V40>(
          {DEZ_GET_IPPARACFG_V40, DEZ_SET_IPPARACFG_V40, 0, tr("Channels ")})),
      m_struIPAlarmOutCfg(m_records.Add<DEZ_IPALARMOUTCFG>(
          {DEZ_GET_IPALARMOUTCFG, DEZ_SET_IPALARMOUTCFG, 0, tr("Alarm Out ")})),
      m_struUserCfg(m_records.Add<DEZ_USER_V30>({DEZ_GET_USERCFG_V30, DEZ_SET_USERCFG_V30, 0, tr("User ")})),
      m_struNetBonding(m_records.Add<tagDEZ_NETWORK_BONDING>(
          {DEZ_GET_NETWORK_BONDING, DEZ_SET_NETWORK_BONDING, 0, tr("Network ")})),
      m_struNetMulti(
          m_records.Add<DEZ_NETCFG_MULTI>({DEZ_GET_NETCFG_MULTI, DEZ_SET_NETCFG_MULTI, 0, tr("Network ")})),
      m_struScaleCfg(
          m_records.Add<DEZ_SCALECFG>({tagEncoderDeviceCalls::s_nScaleRecord,
                                       tagEncoderDeviceCalls::s_nScaleRecord, 0, tr("Scaling parameters")})),
      m_struSynchronousIPC(m_records.Add<tagDEZ_SYNCHRONOUS_IPC>(
          {DEZ_GET_SYNCHRONOUS_IPC, DEZ_SET_SYNCHRONOUS_IPC, 0, tr("Synronous ")})),
      m_pMenuOutputMode(m_records.Add<tagDEZ_MENU_OUTPUT_MODE>(
          {DEZ_GET_MENU_OUTPUT_MODE, DEZ_SET_MENU_OUTPUT_MODE, 0, tr("Menu Output Mode")})),
      m_struExceptionCfg(m_records.Add<DEZ_EXCEPTION_V30>(
          {DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30, 0, tr("Exception ")})),
      m_struIPCProtoList(m_records.Add<tagDEZ_IPC_PROTO_LIST>(
          {tagEncoderDeviceCalls::s_nIpcProtocolList, 0, 0, tr("IPC Protocols")})),
      m_struNetCfg(
          m_records.Add<DEZ_NETCFG_V30>({DEZ_GET_NETCFG_V30, DEZ_SET_NETCFG_V30, 0, tr("Network ")})),
      m_struDDNSCfg(
          m_records.Add<DEZ_DDNSPARA_V30>({DEZ_GET_DDNSCFG_V30, DEZ_SET_DDNSCFG_V30, 0, tr("DDNS")})),
      m_struNTPCfg(m_records.Add<DEZ_NTPPARA>({DEZ_GET_NTPCFG, DEZ_SET_NTPCFG, 0, tr("NTP")})),
      m_struEmailCfg(
          m_records.Add<DEZ_EMAILCFG_V30>({DEZ_GET_EMAILCFG_V30, DEZ_SET_EMAILCFG_V30, 0, tr("Email")})),
      m_struRtspCfg(m_records.Add<DEZ_RTSPCFG>(
          {tagEncoderDeviceCalls::s_nRtspRecord, tagEncoderDeviceCalls::s_nRtspRecord, 0, tr("RTSP")})),
      m_struWifiCfg(m_records.Add<tagDEZ_WIFI_CFG>({DEZ_GET_WIFI_CFG, DEZ_SET_WIFI_CFG, 0, tr("Wi-Fi")})),
      m_struWifiWorkMode(m_records.Add<tagDEZ_WIFI_WORKMODE>(
          {DEZ_GET_WIFI_WORKMODE, DEZ_SET_WIFI_WORKMODE, 0, tr("Wi-Fi work mode")})),
      m_struFtpCfg(m_records.Add<DEZ_FTPCFG>({DEZ_GET_FTPCFG, DEZ_SET_FTPCFG, 0, tr("FTP")})),
      m_struFtpCfg2(m_records.Add<DEZ_FTPCFG>({DEZ_GET_FTPCFG_SECOND, DEZ_SET_FTPCFG_SECOND, 0, tr("FTP")})),
      m_struSnmpCfg(
          m_records.Add<tagDEZ_SNMPCFG_V30>({DEZ_GET_SNMPCFG_V30, DEZ_SET_SNMPCFG_V30, 0, tr("SNMP")})),
      m_struNatCfg(m_records.Add<tagDEZ_NAT_CFG>({DEZ_GET_NATCFG, DEZ_SET_NATCFG, 0, tr("UPnP")})),
      m_struNatState(
          m_records.Add<DEZ_UPNP_NAT_STATE>({tagEncoderDeviceCalls::s_nNatStateRecord, 0, 0, tr("UPnP")})),
      m_struPoeCfg(m_records.Add<DEZ_POE_CFG>({DEZ_GET_POE_CFG, DEZ_SET_POE_CFG, 0, tr("POE")})),
      m_struIPAlarmInCfg(
          m_records.Add<DEZ_IPALARMINCFG>({DEZ_GET_IPALARMINCFG, DEZ_SET_IPALARMINCFG, 0, tr("Alarm In ")})),
      m_struAuxAlarmCfg(m_records.Add<tagVLKIPC_AUX_ALARMCFG>(
          {DEZ_GET_AUX_ALARMCFG, DEZ_SET_AUX_ALARMCFG, 1, tr("Other Alarm")})),
      m_struHolidayParamCfg(m_records.Add<tagDEZ_HOLIDAY_PARAM_CFG>(
          {DEZ_GET_HOLIDAY_PARAM_CFG, DEZ_SET_HOLIDAY_PARAM_CFG, 0, tr("Holiday")})),
      m_struNetDiskCfg(m_records.Add<tagDEZ_NET_DISKCFG>(
          {DEZ_GET_NET_DISKCFG, DEZ_SET_NET_DISKCFG, 0, tr("Network Disk")})),
      m_struHDCfg(m_records.Add<DEZ_HDCFG>({DEZ_GET_HDCFG, DEZ_SET_HDCFG, 0, tr("HDD")})),
      m_struHDGroupCfg(
          m_records.Add<DEZ_HDGROUP_CFG>({DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, 0, tr("HDD Group")})),
      m_struWorkState(m_records.Add<DEZ_WORKSTATE_V30>(
          {tagEncoderDeviceCalls::s_nWorkStateRecord, 0, 0, tr("Work State")})),
      m_struDrawFrameQuota(m_records.Add<tagDEZ_DRAWFRAME_DISK_QUOTA_CFG>(
          {DEZ_GET_DRAWFRAME_DISK_QUOTA, DEZ_SET_DRAWFRAME_DISK_QUOTA, 0, tr("Draw Frame")})),
      m_struESataMiniSas(m_records.Add<tagDEZ_ESATA_MINISAS_USAGE>(
          {DEZ_GET_ESATA_MINISAS_USAGE, DEZ_SET_ESATA_MINISAS_USAGE, 0, tr("eSATA/miniSAS")})),
      m_struDiskRaidInfo(m_records.Add<tagDEZ_DISK_RAID_INFO>(
          {DEZ_GET_DISK_RAID_INFO, DEZ_SET_DISK_RAID_INFO, 0, tr("Raid")})),
      m_struZeroChanCfg(m_records.Add<tagDEZ_ZEROCHANCFG>(
          {DEZ_GET_ZEROCHANCFG, DEZ_SET_ZEROCHANCFG, 1, tr("Zero Channel")})),
      m_struZeroPreview(m_records.Add<DEZ_PREVIEWCFG_V30>(
          {DEZ_GET_ZERO_PREVIEWCFG, DEZ_SET_ZERO_PREVIEWCFG, 1, tr("Zero Channel")})),
      m_struRS232Cfg(
          m_records.Add<DEZ_RS232CFG_V30>({DEZ_GET_RS232CFG_V30, DEZ_SET_RS232CFG_V30, 0, tr("RS232 ")})),
      m_struZoneDST(m_records.Add<DEZ_ZONEANDDST>({DEZ_GET_ZONEANDDST, DEZ_SET_ZONEANDDST, 0, tr("DST ")})),
      m_struATMFrameFormat(m_records.Add<tagDEZ_ATM_FRAMEFORMAT_V30>(
          {tagEncoderDeviceCalls::s_nAtmFrameRecord, tagEncoderDeviceCalls::s_nAtmFrameRecord, 0,
           tr("ATM ")})),
      m_struATMProtocol(m_records.Add<tagDEZ_ATM_PROTOCOL>(
          {tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, 0, tr("ATM Protocols")}))
{
    ui->Ui_DeviceWndConfig::setupUi(GetSetUpUiWidget());
    // Named with its device once the device answered (ShowDeviceInfo).
    SetTitle(tr("Device Configuration"));
    setWindowTitle(GetTitle());
    PaintPageBackground();
    // At least the form's size, and larger as the user drags its corner: the pages' tables (disks,
    // logs, files, channels) take the room.
    setMinimumSize(s_nDialogWidth, s_nDialogHeight);
    resize(s_nDialogWidth, s_nDialogHeight);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    m_pResultLabel = new QLabel(GetSetUpUiWidget());
    m_pResultLabel->setObjectName(QStringLiteral("m_pResultLabel"));
    m_pResultLabel->setTextFormat(Qt::PlainText); // device names and reasons, never markup
    m_pResultLabel->setWordWrap(true);
    m_pResultLabel->hide();
    m_pResult = std::make_unique<CDeviceResult>(
        m_pResultLabel,
        CDeviceResult::tagSinks{qDizid::ConfigResultPoster(this), &qDizid::WithdrawConfigResult});
    // A dialog set to work: the last configuration result, this device's or another's, is old news.
    qDizid::WithdrawConfigResult();
    // Between the pages and the key row: a result that appears or wraps takes the pages' room and
    // never moves the keys under the pointer.
    ui->gridLayout_19->removeItem(ui->gridLayout);
    ui->gridLayout->setParent(nullptr);
    ui->gridLayout_19->addWidget(m_pResultLabel, 1, 0, 1, 2);
    ui->gridLayout_19->addLayout(ui->gridLayout, 2, 0, 1, 2);
    // The frame has no border a window manager could drag.
    auto* grip = new QSizeGrip(GetSetUpUiWidget());
    grip->setObjectName(QStringLiteral("m_pSizeGrip"));
    ui->gridLayout->addWidget(grip, 1, 10, Qt::AlignBottom | Qt::AlignRight);
    InitialMembers();
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CDeviceConfig::OnClose);
    SetUpPages();
    m_pResult->FollowEdits(*m_pHost);
    AddAlarmRecords();
    AddDiskRecords();
    for (int protocol = 1; protocol <= s_nCustomProtocols; ++protocol)
        m_struCustomProtocol.push_back(m_records.Add<DEZ_CUSTOM_PROTOCAL>(
            {DEZ_GET_CUSTOM_PRO_CFG, DEZ_SET_CUSTOM_PRO_CFG, protocol, tr("Custom Protocol Manage")}));
    m_pUsageTimer = new QTimer(this);
    m_pUsageTimer->setObjectName(QStringLiteral("m_pUsageTimer"));
    m_pUsageTimer->setInterval(s_nUsagePollMs);
    connect(m_pUsageTimer, &QTimer::timeout, this, &CDeviceConfig::UpdateResourceUsage);
    DisableButtons(GetSetUpUiWidget());
    ui->m_pSaveBtn->setEnabled(true);
    connect(ui->m_pSaveBtn, &QPushButton::clicked, this, &CDeviceConfig::ClickSaveBtn);
    ui->m_pRebootBtn->setEnabled(true);
    connect(ui->m_pRebootBtn, &QPushButton::clicked, this, &CDeviceConfig::RebootDevice);
    ui->m_pDefaultBtn->setEnabled(true);
    connect(ui->m_pDefaultBtn, &QPushButton::clicked, this, &CDeviceConfig::ResetDevice);
    // Offered while the page on show is not read (its read failed or was refused).
    m_pReadAgainBtn = new QPushButton(tr("Read Again"), GetSetUpUiWidget());
    m_pReadAgainBtn->setObjectName(QStringLiteral("m_pReadAgainBtn"));
    m_pReadAgainBtn->hide();
    m_pReadAgainBtn->setMinimumSize(ui->m_pSaveBtn->minimumSize());
    m_pReadAgainBtn->setMaximumHeight(ui->m_pSaveBtn->maximumHeight());
    // In the key row's free stretch before Save: it takes no room from the pages and moves no key.
    auto* readAgainCell = new QHBoxLayout;
    readAgainCell->setContentsMargins(0, 0, s_nReadAgainGap, 0);
    readAgainCell->addStretch();
    readAgainCell->addWidget(m_pReadAgainBtn);
    ui->gridLayout->addLayout(readAgainCell, 1, 8);
    m_pHost->OfferReadAgain(m_pReadAgainBtn, [this] { SetResultLine(QString()); });
    InitialMaintenanceFiles();
    InitialFormatTimer();
    InitialSearchActions();
    auto* watch = new CDeviceLoginWatch(m_login, this);
    connect(watch, &CDeviceLoginWatch::SignalBack, this, &CDeviceConfig::OnDeviceBack);
}

CDeviceConfig::~CDeviceConfig()
{
    // No flow-test result may be posted to a dialog that is going away.
    StopFlowTests(std::exchange(m_lFlowTestHandle1, -1), std::exchange(m_lFlowTestHandle2, -1));
    m_pUsageTimer->stop();
    EndUpgrade();
    EndSearches();
    CloseFormatHandle();
    WipePasswords();
}

void CDeviceConfig::PaintPageBackground()
{
    // Palettes, not a style sheet: a sheet on the page stack restyled each page as it was added,
    // building every combo box's list on the way, and made the first opening stall the window.
    // The lists of a page take the same grey when their page is made.
    qDizid::FillFormBackground(ui->m_pStackedWidget);
}

int CDeviceConfig::DeviceType() const
{
    return m_struDeviceCfgV40.Working().devType;
}

void CDeviceConfig::InitialMembers()
{
    m_bSupportNICSelect = false;
    m_bIPParamsAvailable = false;
    m_iStartDChan = 0;
    m_bRV7700 = false;
    m_bSupportIPSAN = false;
    m_lFlowTestHandle1 = -1;
    m_lFlowTestHandle2 = -1;
}

namespace
{
// The first read names the reason a dialog did not open: a link that failed or timed out is a
// device that did not answer.
// The device did not answer (or was away): a read again may bring the record.
bool IsUnanswered(unsigned int error)
{
    return error == DEZ_ERR_CONNECT || error == DEZ_ERR_SEND || error == DEZ_ERR_RECEIVE ||
           error == DEZ_ERR_TIMEOUT || error == DEZ_ERR_USER_ID;
}

QString OpenFailureText(unsigned int error)
{
    const QString code = CDeviceConfig::tr("Error code is %1.").arg(error) + QLatin1Char(' ') +
                         Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetDudizavuErrorInfo(error);
    const bool silent = IsUnanswered(error);
    return silent ? CDeviceConfig::tr("The device did not answer.") + QLatin1Char(' ') + code : code;
}
} // namespace

bool CDeviceConfig::GetFirstDeviceConfig()
{
    const RecordRead read = qDizid::ConfigKit::DeviceReader(m_calls.records, m_login);
    const std::vector<CRecordCopy*> others = {&m_pIPParaCfgV40.Copy(), &m_struIPAlarmOutCfg.Copy(),
                                              &m_struUserCfg.Copy()};
    const std::vector<CRecordCopy*> rates = {&m_struNetBonding.Copy(), &m_struNetMulti.Copy()};
    tagFirstLoad load;
    const int user = UserId();
    const bool finished = m_pRunner->Run(
        tr("Loading..."),
        [&](const tagBatchControl& control)
        {
            load.device = m_records.Read({&m_struDeviceCfgV40.Copy()}, read, control);
            if (load.device.empty() || !load.device.front().result.ok)
                return;
            DEZ_DEVICECFG_V40 device;
            std::memcpy(&device, load.device.front().bytes.data(), sizeof(device));
            std::vector<CRecordCopy*> records = others;
            if (Ability().IsSupportNetworkStatus(device.devType))
                records.insert(records.end(), rates.begin(), rates.end());
            load.othersAsked = records.size();
            load.others = m_records.Read(records, read, control);
            for (int channel = 0; channel < s_nChannelAbilityQueries && !control.cancelled(); ++channel)
            {
                Dizid::DynChannelAbility ability;
                m_calls.channelAbility(ability, load.channelError, user, channel);
                load.channels.emplace(channel, ability);
            }
            if (control.cancelled())
                return;
            m_calls.basicCapability(load.basic, load.basicError, user);
            m_calls.alarmAbility(load.alarm, load.alarmError, user);
        });
    const tagLoadReport device = CRecordSet::Apply(load.device, 1, !finished);
    if (finished && !device.Succeeded() && !device.failed.empty())
        m_strOpenFailure = OpenFailureText(device.failed.front().error);
    if (!finished || !device.Succeeded())
        return false;
    CRecordSet::Apply(load.others, load.othersAsked, false);
    ApplyFirstLoad(load);
    return true;
}

void CDeviceConfig::ApplyFirstLoad(tagFirstLoad& load)
{
    m_mapDynChannelAbility = std::move(load.channels);
    m_dwDynChannelAbilityError = load.channelError;
    for (const auto& entry : m_mapDynChannelAbility)
        m_bSupportNICSelect = m_bSupportNICSelect || entry.second.chanNICConfig.NICSelect;
    m_BasicCapability = std::move(load.basic);
    m_dwBasicCapabilityError = load.basicError;
    m_AlarmAbility = std::move(load.alarm);
    m_dwAlarmAbilityError = load.alarmError;
    m_bIPParamsAvailable = m_pIPParaCfgV40.Copy().GetState() == CRecordCopy::State::Loaded;
    m_iStartDChan = m_bIPParamsAvailable ? static_cast<int>(m_pIPParaCfgV40.Working().ipChanStart) : 1;
}

tagGateInput CDeviceConfig::GateInput() const
{
    const DEZ_DEVICECFG_V40& device = m_struDeviceCfgV40.Working();
    tagGateInput input;
    input.deviceType = device.devType;
    input.softwareVersion = device.devSoftwareVersion[0];
    input.alarmInputs = Count(device, DEZ_DEVCOUNT_ALARM_IN);
    input.alarmOutputs = Count(device, DEZ_DEVCOUNT_ALARM_OUT);
    input.zeroChannels = ZeroChannelCount(device);
    input.ipParamsRead = m_bIPParamsAvailable;
    input.ipAlarmOutputInUse = AnyIpAlarmOutputInUse(m_struIPAlarmOutCfg.Working());
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    input.basicRead = m_BasicCapability.supported;
    input.softwarePresent = software.supported;
    input.videoOutScale = software.VideoOutScaleConfig;
    input.maxNetworkDisks = software.MaxNetworkHDNum;
    input.nasDisks = software.NasNumber;
    input.iscsiDisks = software.iSCSINum;
    input.zeroChanNumber = software.ZeroChanNumber;
    input.backupSupport = software.BackupSupport;
    input.rs232Config = software.RS232Config;
    input.alarmAbilityPresent = m_AlarmAbility.supported;
    input.alarmChannelEntry = !m_AlarmAbility.channelEntry.empty();
    if (input.alarmChannelEntry)
    {
        const Dizid::channelEntry& first = m_AlarmAbility.channelEntry.front();
        input.pirAlarm = first.PIRAlarm.supported;
        input.wirelessAlarm = first.wirelessAlarm.supported;
        input.callHelpAlarm = first.CallHelpAlarm.supported;
    }
    return input;
}

bool CDeviceConfig::ShowDeviceInfo()
{
    if (!GetFirstDeviceConfig())
        return false;
    const std::optional<std::string> login = m_calls.loginName(UserId());
    if (!login)
        return false;
    m_loginName = *login;
    // Several devices' dialogs may be open: each says whose settings it shows.
    SetTitle(tr("%1 - Device Configuration").arg(GetDevName()));
    setWindowTitle(GetTitle());
    m_gates = Gates(GateInput());
    m_bRV7700 = m_gates.rv7700;
    m_bSupportIPSAN = m_gates.supportIpSan;
    ApplyGates(m_gates);
    connect(m_pHost, &CPageHost::SignalPageShown, this, &CDeviceConfig::ShowPageReadOnly,
            Qt::UniqueConnection);
    ShowPage(PageStatus); // its load fills it and starts the flow tests
    return true;
}

void CDeviceConfig::ShowDeviceInfo_Status()
{
    const DEZ_DEVICECFG_V40& device = m_struDeviceCfgV40.Working();
    const QByteArray typeName = FieldText(device.devTypeName, sizeof(device.devTypeName));
    ui->m_plineEdit_DeviceType->setText(qDizid::ConvertToUnicode(typeName.constData(), true));
    ui->m_plineEdit_ChannelNumber->setText(QString::number(ChannelCount(device)));
    ui->m_plineEdit_HDDNumber->setText(QString::number(Count(device, DEZ_DEVCOUNT_DISKS)));
    ui->m_plineEdit_AlarmInNumber->setText(QString::number(Count(device, DEZ_DEVCOUNT_ALARM_IN)));
    ui->m_plineEdit_AlarmOutNumber->setText(QString::number(Count(device, DEZ_DEVCOUNT_ALARM_OUT)));
    ui->m_plineEdit_SerialNumber->setText(
        QString::fromLatin1(FieldText(device.devSerial, sizeof(device.devSerial))));
    const Dizid::CDeviceCfgBusiness business;
    ui->m_plabel_Version->setText(QString::fromStdString(
        business.GetDeviceSoftwareVersion(device.devSoftwareVersion[0], device.devSoftwareVersion[1])));
    ui->m_plabel_EncodeVersion->setText(QString::fromStdString(
        business.GetDeviceDSPVersion(device.devDspVersion[0], device.devDspVersion[1])));
    ui->m_plabel_PanelVersion->setText(QStringLiteral("V%1").arg(static_cast<int>(device.devPanelVersion)));
    ui->m_plabel_HardwareVersion->setText(QStringLiteral("0x%1").arg(device.devHardwareVersion, 0, 16));
    if (m_gates.networkStatus)
        ShowStatusRates();
}

void CDeviceConfig::ShowStatusRates()
{
    // Shown again after a reread: the tests running stop first, so none outlives the dialog.
    StopNetworkFlowTest();
    const tagFlowRows rows =
        FlowRows(m_struNetBonding.Working().enabled != 0, m_struNetMulti.Working().cardCount);
    ui->label_37->setVisible(rows.secondRow);
    ui->m_pLan2FlowLable->setVisible(rows.secondRow);
    ui->label_42->setVisible(rows.secondRow);
    ui->label_36->setText(rows.bonded ? tr("bonding:") : tr("LAN1:"));
    m_struFlowTestLan1 = {};
    m_struFlowTestLan1.cardIndex = rows.bonded ? DEZ_FLOW_CARD_BONDING : 0;
    m_struFlowTestLan1.interval = s_nFlowInterval;
    m_struFlowTestLan2 = {};
    m_struFlowTestLan2.cardIndex = 1;
    m_struFlowTestLan2.interval = s_nFlowInterval;
    const int user = UserId();
    int handle1 = -1;
    int handle2 = -1;
    // A test may report before its start returns its handle: its readings show from here on.
    m_bFlowShown = true;
    // Starting a test waits for the device's first reading: off the UI thread.
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&)
                   {
                       if (rows.secondRow)
                           handle2 =
                               m_calls.startFlowTest(user, &m_struFlowTestLan2, &FlowTestCallback2, this);
                       handle1 = m_calls.startFlowTest(user, &m_struFlowTestLan1, &FlowTestCallback, this);
                   });
    m_lFlowTestHandle1 = handle1;
    m_lFlowTestHandle2 = handle2;
    if (rows.secondRow && handle2 == -1)
    {
        ui->label_37->setVisible(false);
        ui->m_pLan2FlowLable->setVisible(false);
        ui->label_42->setVisible(false); // never filled: its row gives its room away
    }
    if (handle1 == -1)
    {
        ui->label_36->setVisible(false);
        ui->m_pLan1FlowLable->setVisible(false);
        ui->label_41->setVisible(false);
    }
}

void CDeviceConfig::FlowTestCallback(int, tagDEZ_FLOW_INFO* info, void* user)
{
    PostFlowEvent(user, qDizid::EventSendFlow, info);
}

void CDeviceConfig::FlowTestCallback2(int, tagDEZ_FLOW_INFO* info, void* user)
{
    PostFlowEvent(user, qDizid::EventReceiveFlow, info);
}

void CDeviceConfig::customEvent(QEvent* event)
{
    if (HandleSearchEvent(event))
        return;
    const int type = event->type();
    if (type != qDizid::EventSendFlow && type != qDizid::EventReceiveFlow)
        return;
    // A reading still queued when its test was stopped is not shown.
    if (!m_bFlowShown)
        return;
    const bool first = type == qDizid::EventSendFlow;
    const auto* flow = static_cast<qDizid::CCustomEvent*>(event);
    QLabel* send = first ? ui->m_pLan1FlowLable : ui->m_pLan2FlowLable;
    QLabel* receive = first ? ui->label_41 : ui->label_42;
    send->setText(tr("Send:%1kbps").arg(flow->GetData(qDizid::KeySecond).toString()));
    receive->setText(tr("Rev:%1kbps").arg(flow->GetData(qDizid::KeyThird).toString()));
}

void CDeviceConfig::StopNetworkFlowTest()
{
    // Readings still queued are dropped from here on.
    m_bFlowShown = false;
    const int first = std::exchange(m_lFlowTestHandle1, -1);
    const int second = std::exchange(m_lFlowTestHandle2, -1);
    if (first == -1 && second == -1)
        return;
    // A stop waits for the device: off the UI thread.  The runner returns once the stops are
    // done, also after a cancel, so no callback outlives the dialog.
    m_pRunner->Run(tr("Closing..."), [&](const tagBatchControl&) { StopFlowTests(first, second); });
}

void CDeviceConfig::StopFlowTests(int first, int second) const
{
    // Each test is stopped on its own; a stop returns once its callback no longer runs.
    if (first != -1)
        m_calls.stopFlowTest(first);
    if (second != -1)
        m_calls.stopFlowTest(second);
}

void CDeviceConfig::ClickDeviceConfigSlot(int row)
{
    ShowPage(row);
}

bool CDeviceConfig::LoadPageRecords(QWidget* page, std::vector<CRecordCopy*> records)
{
    // The pages stand on the device record: one not read (the device was away when it came back)
    // is read with the page.
    records = WithoutKeptEdits(std::move(records));
    if (m_struDeviceCfgV40.Copy().GetState() != CRecordCopy::State::Loaded)
        records.insert(records.begin(), &m_struDeviceCfgV40.Copy());
    if (records.empty())
        return ShowReadFailures(page, tagLoadReport{});
    const tagLoadReport report = m_pRunner->Load(
        m_records, tr("Loading..."), qDizid::ConfigKit::DeviceReader(m_calls.records, m_login), records);
    if (report.cancelled)
        return false;
    return ShowReadFailures(page, report);
}

bool CDeviceConfig::ShowReadFailures(QWidget* page, const tagLoadReport& report)
{
    auto* label = page->findChild<QLabel*>(QStringLiteral("m_pReadFailureLabel"));
    // A record the device does not keep (23) is named and the page works with the others; one it
    // did not answer or refused (no privilege) leaves the page unread: closed to edits, read again
    // at its next showing or on Read Again.
    const bool failed =
        std::any_of(report.failed.begin(), report.failed.end(),
                    [](const tagRecordFailure& failure) { return failure.error != DEZ_ERR_UNSUPPORTED; });
    // Blank values are never offered for editing as if they were the device's.
    page->setEnabled(!failed);
    if (report.failed.empty())
    {
        delete label;
        return true;
    }
    // A device away failed every read for that reason alone: say so, not which records.
    const QString text = m_login.UnreadNotice(
        report.failed, [](unsigned int error)
        { return Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetDeviceRefusal(error); });
    if (label == nullptr)
    {
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("m_pReadFailureLabel"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // It lies on the page it closes: drawn in the disabled grey it would not read as the
        // page's one message.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText,
                         palette.color(QPalette::Active, QPalette::WindowText));
        label->setPalette(palette);
        page->layout()->addWidget(label);
    }
    label->setText(text);
    return !failed;
}

std::vector<CRecordCopy*> CDeviceConfig::WithoutKeptEdits(std::vector<CRecordCopy*> records) const
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [this](const CRecordCopy* record)
                                 {
                                     return record->IsDirty() &&
                                            std::find(m_keptEdits.begin(), m_keptEdits.end(), record) !=
                                                m_keptEdits.end();
                                 }),
                  records.end());
    return records;
}

void CDeviceConfig::ForgetRecords(bool keepEdits)
{
    if (keepEdits)
        SetDeviceInfo();
    m_keptEdits.clear();
    for (CRecordCopy* record : m_records.Records())
    {
        if (record->GetState() != CRecordCopy::State::Loaded)
            continue;
        if (keepEdits && record->IsDirty())
            m_keptEdits.push_back(record);
        else
            record->SetReadFailed(0);
    }
    // The dialog-wide records (read at opening, shared by the pages) are read again at once, also
    // one whose earlier read failed: the pages' lists are built from them.
    std::vector<CRecordCopy*> shared;
    for (CRecordCopy* record :
         {&m_struDeviceCfgV40.Copy(), &m_pIPParaCfgV40.Copy(), &m_struIPAlarmOutCfg.Copy(),
          &m_struUserCfg.Copy(), &m_struNetBonding.Copy(), &m_struNetMulti.Copy()})
        if (record->GetState() != CRecordCopy::State::NeverLoaded)
            shared.push_back(record);
    shared = WithoutKeptEdits(shared);
    if (!shared.empty())
        m_pRunner->Load(m_records, tr("Loading..."),
                        qDizid::ConfigKit::DeviceReader(m_calls.records, m_login), shared);
    m_pHost->MarkAllStale();
    const int shown = m_pHost->CurrentId();
    if (shown >= 0)
        m_pHost->ShowPage(shown);
}

void CDeviceConfig::AwaitRestart(bool dropEdits)
{
    m_bAwaitingRestart = true;
    m_bDropEditsOnReturn = m_bDropEditsOnReturn || dropEdits;
}

void CDeviceConfig::OnDeviceBack()
{
    // Not under a question or a busy call: the pages are read again once it is answered.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != this)
        return QTimer::singleShot(s_nDeviceBackRetryMs, this, &CDeviceConfig::OnDeviceBack);
    m_bAwaitingRestart = false;
    const bool dropEdits = std::exchange(m_bDropEditsOnReturn, false);
    SetDeviceInfo();
    // The device keeps its settings through a restart or a dropped link: the edits stay unless
    // the user drops them (Return and Cancel keep them).
    const bool keepEdits =
        !dropEdits && m_records.IsDirty() &&
        CWarningDlg::AskDestructive(tr("Information"),
                                    WithName(tr("is back: its settings are read again. Drop the changes not "
                                                "saved and show the device's settings?")),
                                    this) != 1;
    ForgetRecords(keepEdits);
    const int shown = m_pHost->CurrentId();
    if (m_login.IsPresent() && (shown < 0 || !m_pHost->IsStale(shown)))
        m_pResult->DeviceAnswers();
    if (keepEdits)
        Notice(WithName(tr("is back: its settings were read again; the changes not saved are kept, Save "
                           "writes them.")),
               false);
    emit SignalReadAgain();
}

bool CDeviceConfig::ChangePagetoGeneral()
{
    return ShowPage(PageGeneral);
}

bool CDeviceConfig::GetDeviceConfig_General()
{
    std::vector<CRecordCopy*> records = {&m_struScaleCfg.Copy()};
    const bool synchronous = Ability().IsSupportSynchronous(DeviceType());
    ui->m_pcheckBox_SynchronousIPC->setVisible(synchronous);
    if (synchronous)
        records.push_back(&m_struSynchronousIPC.Copy());
    if (m_BasicCapability.SoftwareCapability.LocalVout.supported)
        records.push_back(&m_pMenuOutputMode.Copy());
    return LoadPageRecords(PageWidget(PageGeneral), records);
}

// The page's controls as this device offers them; the values come with the rows.
void CDeviceConfig::ShowDeviceInfo_General()
{
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    ui->m_pcheckBox_IPCPlug->setVisible(HasIpcPlug());
    if (m_BasicCapability.supported && software.supported && !software.VideoOutScaleConfig)
        for (QWidget* scale :
             {static_cast<QWidget*>(ui->label_4), static_cast<QWidget*>(ui->m_pcomboBox_MainScale),
              static_cast<QWidget*>(ui->label_6), static_cast<QWidget*>(ui->m_pcomboBox_SubScale)})
            scale->setVisible(false);
    ShowMenuOutputMode();
}

bool CDeviceConfig::HasIpcPlug() const
{
    return m_BasicCapability.supported && m_BasicCapability.SoftwareCapability.IPCPlug;
}

bool CDeviceConfig::HasMenuOutputChoice() const
{
    // The row shown is the row loaded and stored: a single output shows the device's mode too.
    const std::vector<std::string>& options = m_BasicCapability.SoftwareCapability.LocalVout.mainVoutType.opt;
    return m_BasicCapability.SoftwareCapability.LocalVout.supported &&
           !(options.size() == 1 && options.front() == "auto") && DeviceType() != s_nTypeHybridEncoder;
}

void CDeviceConfig::ShowMenuOutputMode()
{
    const std::vector<std::string>& options = m_BasicCapability.SoftwareCapability.LocalVout.mainVoutType.opt;
    const bool shown = HasMenuOutputChoice();
    ui->m_plabel_MenuOutPutMode->setVisible(shown);
    ui->m_pcomboBox_MenuOutPutMode->setVisible(shown);
    if (!shown)
        return;
    const std::pair<const char*, int> items[] = {
        {"auto", 0}, {"mainCVBS", 1}, {"HDMI", 2}, {"HDMI/VGA", 2}, {"VGA", 3}};
    const char* const texts[] = {QT_TR_NOOP("Auto"), QT_TR_NOOP("Main CVBS"), QT_TR_NOOP("HDMI"),
                                 QT_TR_NOOP("HDMI/VGA"), QT_TR_NOOP("VGA")};
    QComboBox* box = ui->m_pcomboBox_MenuOutPutMode;
    // Refilled before the rows load: no change of the page's fields.
    const QSignalBlocker blocker(box);
    box->clear();
    for (size_t i = 0; i < std::size(items); ++i)
        if (std::find(options.begin(), options.end(), items[i].first) != options.end())
            box->addItem(tr(texts[i]), items[i].second);
}

size_t CDeviceConfig::DeviceByteOffset(uint8_t& (*byte)(DEZ_DEVICECFG_V40&))
{
    DEZ_DEVICECFG_V40 record{};
    return static_cast<size_t>(&byte(record) - reinterpret_cast<uint8_t*>(&record));
}

void CDeviceConfig::AddGeneralRows(CConfigPage* page)
{
    // The device parameters' other bytes belong to other pages (the HDD page's storage mode).
    using Device = DEZ_DEVICECFG_V40;
    page->AddRecordPart(m_struDeviceCfgV40.Copy(), offsetof(Device, devName),
                        offsetof(Device, devOverwrite) + sizeof(Device::devOverwrite) -
                            offsetof(Device, devName));
    page->AddRecordPart(m_struDeviceCfgV40.Copy(), DeviceByteOffset(DEZ_PlugAndPlay), 1);
    page->AddRecord(m_struScaleCfg.Copy());
    page->AddRecord(m_struSynchronousIPC.Copy());
    page->AddRecord(m_pMenuOutputMode.Copy());
    const auto synchronous = [this] { return Ability().IsSupportSynchronous(DeviceType()); };
    // The number is checked before the name.  It is stored as typed (0 for no number), so a
    // refused number still counts as a change when the dialog closes.
    QLineEdit* number = ui->m_plineEdit_DeviceNumber;
    CRecordRef<DEZ_DEVICECFG_V40> device = m_struDeviceCfgV40;
    page->Fields()
        .Add({number, tr("Device No."),
              [number, device] { number->setText(QString::number(device.Working().devNumber)); },
              [number, device] { device.Working().devNumber = number->text().trimmed().toUInt(); },
              [number]
              {
                  const uint value = number->text().trimmed().toUInt();
                  return value >= 1 && value <= 255 ? QString() : tr("Device No. range is 1-255.");
              },
              Kit::WatchSignal(number, &QLineEdit::textChanged)})
        // Refused, never cut: the device would keep a shorter name than the page shows.  A device
        // keeps no empty name: it would answer with its old one while the page shows none.
        .Add(Kit::TrimmedDeviceTextRow(
            ui->m_plineEdit_DeviceName, m_struDeviceCfgV40, &DEZ_DEVICECFG_V40::devName, tr("Device Name"),
            [](const QString& name)
            { return name.isEmpty() ? tr("Device name cannot be empty.") : QString(); }))
        .Add(Kit::DataCombo(ui->m_pcomboBox_RecordReplace, m_struDeviceCfgV40,
                            &DEZ_DEVICECFG_V40::devOverwrite, tr("Overwrite")))
        .Add(Kit::DataCombo(ui->m_pcomboBox_MainScale, m_struScaleCfg, &DEZ_SCALECFG::mainScale,
                            tr("Main Scale")))
        .Add(Kit::DataCombo(ui->m_pcomboBox_SubScale, m_struScaleCfg, &DEZ_SCALECFG::auxScale,
                            tr("Sub Scale")))
        .Add(Kit::When(synchronous, Kit::OnOff(ui->m_pcheckBox_SynchronousIPC, m_struSynchronousIPC,
                                               &tagDEZ_SYNCHRONOUS_IPC::enabled, tr("Synchronous IPC"))))
        .Add(Kit::When([this] { return HasIpcPlug(); },
                       Kit::OnOff(
                           ui->m_pcheckBox_IPCPlug, m_struDeviceCfgV40,
                           [](DEZ_DEVICECFG_V40& device) -> uint8_t& { return DEZ_PlugAndPlay(device); },
                           tr("IPC Plug"))))
        .Add(Kit::When([this] { return HasMenuOutputChoice(); },
                       Kit::DataCombo(ui->m_pcomboBox_MenuOutPutMode, m_pMenuOutputMode,
                                      &tagDEZ_MENU_OUTPUT_MODE::mode, tr("Menu Output Mode"))));
}

bool CDeviceConfig::ChangePagetoUser()
{
    return ShowPage(PageUser);
}

namespace
{
constexpr int s_nPriorityGuest = 0;
constexpr int s_nPriorityAdministrator = 2;
constexpr int s_nPriorityGuestAccount = 3;
constexpr int s_nPriorityUnset = 255;

QString PriorityText(int priority, int entry)
{
    switch (priority)
    {
    case 0:
    case 3:
        return CDeviceConfig::tr("Guest");
    case 1:
        return CDeviceConfig::tr("Operator");
    case 2:
        return CDeviceConfig::tr("Administrator");
    case s_nPriorityUnset:
        return entry == 0 ? CDeviceConfig::tr("Administrator") : CDeviceConfig::tr("Guest");
    default:
        return QString();
    }
}

bool IsLowerLevel(int priority, int entry)
{
    return priority == 0 || priority == 1 || priority == 3 || (priority == s_nPriorityUnset && entry != 0);
}

// What a device with a built-in guest account shows as priorities.  Shown only: the record
// keeps the device's own levels, so a save never sends these.
int GuestAccountPriority(int entry)
{
    if (entry == 0)
        return s_nPriorityAdministrator;
    return entry == 1 ? s_nPriorityGuestAccount : s_nPriorityGuest;
}
} // namespace

void CDeviceConfig::ShowDeviceInfo_User()
{
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    m_bGuestUserSupported = m_BasicCapability.supported && software.supported && software.GuestUser;
    const DEZ_USER_V30& users = m_struUserCfg.Working();
    auto priority = [this](int entry) { return ShownUserPriority(entry); };
    int login = -1;
    for (int entry = 0; entry < DEZ_MAX_USERS && login < 0; ++entry)
        if (FieldText(users.users[entry].name, sizeof(users.users[entry].name)).toStdString() == m_loginName)
            login = entry;
    // Shown again after the settings were read again: the table starts empty, no row chosen.
    m_pUserModel->removeRows(0, m_pUserModel->rowCount());
    ui->m_pUserModifyBtn->setEnabled(false);
    ui->m_pUserRemoveBtn->setEnabled(false);
    if (login >= 0 && IsLowerLevel(users.users[login].level, login))
    {
        // A lower-level account sees its own entry alone and may only modify it.
        m_bShowAllUsers = false;
        m_iLoginUserIndex = login;
        ui->m_pUserAddBtn->setEnabled(false);
        AddUserRow(login, priority(login));
        return;
    }
    m_bShowAllUsers = true;
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
        if (users.users[entry].name[0] != 0)
            AddUserRow(entry, priority(entry));
}

int CDeviceConfig::ShownUserPriority(int entry) const
{
    return m_bGuestUserSupported ? GuestAccountPriority(entry)
                                 : int(m_struUserCfg.Working().users[entry].level);
}

void CDeviceConfig::AddUserRow(int entry, int priority)
{
    QList<QStandardItem*> row;
    for (int column = 0; column < m_pUserModel->columnCount(); ++column)
    {
        auto* item = new QStandardItem;
        item->setEditable(false);
        row << item;
    }
    m_pUserModel->appendRow(row);
    SetUserRowTexts(m_pUserModel->rowCount() - 1, entry, priority);
}

void CDeviceConfig::SetUserRowTexts(int row, int entry, int priority)
{
    const DEZ_USER_INFO_V30& user = m_struUserCfg.Working().users[entry];
    const QByteArray address = FieldText(user.boundAddress.ipv4, sizeof(user.boundAddress.ipv4));
    const uint8_t* mac = user.boundMac;
    const QString physical =
        QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    const QStringList texts = {qDizid::DeviceText::Read(user.name), PriorityText(priority, entry),
                               QString::fromLatin1(address), physical};
    for (int column = 0; column < texts.size(); ++column)
        m_pUserModel->setData(m_pUserModel->index(row, column), texts[column]);
}

bool CDeviceConfig::ChangePagetoChannel()
{
    return ShowPage(PageChannels);
}

bool CDeviceConfig::GetDeviceConfig_Channel()
{
    std::vector<CRecordCopy*> records = {&m_struIPCProtoList.Copy()};
    const bool customProtocols = Ability().IsSupportCustomPro(DeviceType());
    ui->m_pProManageBtn->setVisible(customProtocols);
    if (customProtocols)
        for (CRecordRef<DEZ_CUSTOM_PROTOCAL>& protocol : m_struCustomProtocol)
            records.push_back(&protocol.Copy());
    return LoadPageRecords(PageWidget(PageChannels), records);
}

namespace
{
QListWidgetItem* ChannelItem(const QString& text, const char* icon, bool enabled, int index)
{
    auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(icon).arg(enabled ? "" : "_disable")), text);
    item->setData(Qt::UserRole, index);
    item->setData(s_nChannelEnabledRole, enabled);
    item->setToolTip(text);
    item->setSizeHint(QSize(112, 80)); // the lists' grid: a cell as wide as "IP Camera 64"
    return item;
}

// Whether an IP channel slot holds a channel to list.  A slot the device leaves unusable is
// skipped; the slots after it are still listed.
bool IpSlotInUse(const DEZ_STREAM_MODE& slot)
{
    switch (slot.srcKind)
    {
    case DEZ_SOURCE_KIND_DIRECT:
        return slot.direct.srcDevIndex != 0;
    case DEZ_SOURCE_KIND_IPSERVER:
    {
        const QByteArray address =
            FieldText(slot.ipServer.serverAddress.ipv4, sizeof(slot.ipServer.serverAddress.ipv4));
        return !address.isEmpty() && address != "0.0.0.0";
    }
    case DEZ_SOURCE_KIND_VTDDNS:
        return !FieldText(slot.vtDdns.server, sizeof(slot.vtDdns.server)).isEmpty();
    default:
        return false;
    }
}
} // namespace

void CDeviceConfig::ShowDeviceInfo_Channel()
{
    ui->m_pAnalogView->clear();
    ui->m_pDigitalView->clear();
    const tagDEZ_IPPARACFG_V40& ipParams = m_pIPParaCfgV40.Working();
    // The record's analog table bounds what a device may report.
    const int analog = std::min(Count(m_struDeviceCfgV40.Working(), DEZ_DEVCOUNT_ANALOG), s_nAnalogChannels);
    for (int channel = 0; channel < analog; ++channel)
        ui->m_pAnalogView->addItem(ChannelItem(tr("Camera ") + QString::asprintf("%02d", channel + 1),
                                               ":/images/DeviceConfig/Analog_Channel%1.png",
                                               ipParams.analogEnabled[channel] != 0, channel));
    for (int slot = 0; slot < DEZ_MAX_CHANNELS; ++slot)
    {
        const DEZ_STREAM_MODE& mode = ipParams.ipChanSources[slot];
        if (IpSlotInUse(mode))
            ui->m_pDigitalView->addItem(ChannelItem(tr("IP Camera ") + QString::asprintf("%02d", slot + 1),
                                                    ":/images/DeviceConfig/Digital_Channel%1.png",
                                                    mode.direct.online != 0, slot));
    }
    ui->m_pAnalogView->setCurrentRow(0);
    ui->m_pDigitalView->setCurrentRow(0);
}

bool CDeviceConfig::ChangePagetoResourceUsage()
{
    return ShowPage(PageResource);
}

QString CDeviceConfig::UsageText(uint32_t value)
{
    return QString::number(value / 1024.0, 'f', 2) + tr(" Mbps");
}

void CDeviceConfig::UpdateResourceUsage()
{
    // One poll at a time, off the UI thread; a slow device skips ticks instead of piling them up.
    if (m_bUsagePolling)
        return;
    m_bUsagePolling = true;
    using Poll = std::optional<tagVLKDEVICE_NET_USING_INFO>;
    const tagConfigSdk sdk = m_calls.records;
    const int user = UserId();
    m_pRunner->Start<Poll>(
        [sdk, user](const tagBatchControl&) -> Poll
        {
            tagVLKDEVICE_NET_USING_INFO usage{};
            unsigned int returned = 0;
            if (!sdk.get(user, DEZ_GET_NET_USING_INFO, 0, &usage, sizeof(usage), &returned))
                return std::nullopt;
            return usage;
        },
        [this](Poll usage)
        {
            m_bUsagePolling = false;
            // A failed poll shows no figures rather than old ones as if they were current.
            const QString unavailable = QStringLiteral("--");
            ui->m_plabel_Preview->setText(usage ? UsageText(usage->previewKbps) : unavailable);
            ui->m_plabel_Playback->setText(usage ? UsageText(usage->playbackKbps) : unavailable);
            ui->m_plabel_IPCModule->setText(usage ? UsageText(usage->ipChannelKbps) : unavailable);
        });
}

bool CDeviceConfig::ChangePagetoException()
{
    return ShowPage(PageException);
}

bool CDeviceConfig::GetDeviceConfig_Exception()
{
    std::vector<CRecordCopy*> records = {&m_struExceptionCfg.Copy()};
    // Only the outputs the device has; never more than the record's own flags.
    const int outputs =
        std::min<int>(Count(m_struDeviceCfgV40.Working(), DEZ_DEVCOUNT_ALARM_OUT), s_nOwnAlarmOutputs);
    for (int output = 0; output < outputs; ++output)
        if (m_struAlarmOutCfg[output].Copy().GetState() != CRecordCopy::State::Loaded)
            records.push_back(&m_struAlarmOutCfg[output].Copy()); // the Alarm page may hold edits
    return LoadPageRecords(PageWidget(PageException), records);
}

void CDeviceConfig::ShowDeviceInfo_Exception()
{
    m_iExcAlarmOutRows = 0;
    m_iExcIPAlarmOutRows = 0;
    m_pExcAlarmOutModel->removeRows(0, m_pExcAlarmOutModel->rowCount());
    QComboBox* types = ui->m_pcomboBox_ExceptionType;
    if (DeviceType() == s_nTypeHybridEncoder)
    {
        const QSignalBlocker blocker(types);
        for (int type : {3, 7, 8, 9})
            if (const int index = types->findData(type); index >= 0)
                types->removeItem(index);
    }
    for (int output = 0; output < s_nOwnAlarmOutputs; ++output)
    {
        if (m_struAlarmOutCfg[output].Working().size == 0)
            continue;
        AddAlarmOutRow(QStringLiteral("A->%1").arg(output + 1), output);
        ++m_iExcAlarmOutRows;
    }
    const DEZ_IPALARMOUTCFG& ipOutputs = m_struIPAlarmOutCfg.Working();
    for (int entry = 0; entry < DEZ_MAX_IP_ALARMOUT && m_bIPParamsAvailable; ++entry)
    {
        if (ipOutputs.outputs[entry].ipDeviceId == 0)
            continue;
        const tagDEZ_IPPARACFG_V40* ipParams = &m_pIPParaCfgV40.Working();
        const std::string name = DeviceType() == s_nTypeHybridEncoder
                                     ? Dizid::GetPCNVRIPAlarmOutName(ipParams, ipOutputs.outputs[entry])
                                     : Dizid::GetIPAlarmOutName(ipParams, ipOutputs.outputs[entry]);
        // The row stands for the entry's own flag, wherever it lands in the table.
        AddAlarmOutRow(QString::fromStdString(name), s_nFirstIpAlarmFlag + entry);
        ++m_iExcIPAlarmOutRows;
    }
}

void CDeviceConfig::AddAlarmOutRow(const QString& name, int flag)
{
    auto* item = new QStandardItem(name);
    item->setEditable(false);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    item->setData(flag, s_nFlagRole);
    m_pExcAlarmOutModel->appendRow(item);
}

std::vector<tagField> CDeviceConfig::ExceptionRows(int type)
{
    auto actions = [type](DEZ_EXCEPTION_V30 & record) -> auto&
    {
        return record.handles[type].excActions;
    };
    // Only the bits the page shows change; the others stay as the device sent them.
    const auto bit = [&](QCheckBox* box, unsigned int at)
    { return Kit::Bit(box, m_struExceptionCfg, actions, at, box->text()); };
    QCheckBox* upload = ui->m_pExceptioncheckBox_Upcenter;
    // A disabled "Upload to Center" still shows and keeps its bit.
    const tagField uploadOffered{nullptr, {}, [upload, type] { upload->setEnabled(type != 2 && type != 3); },
                                 {},      {}, {}};
    const tagField outputsEnabled{nullptr, {}, [this] { SetExceptionAlarmOutState(); }, {}, {}, {}};
    return {uploadOffered,
            bit(ui->m_pExceptioncheckBox_Audio, s_nExcAudioBit),
            bit(ui->m_pExceptioncheckBox_Alarmout, s_nExcAlarmOutBit),
            bit(upload, s_nExcUploadBit),
            bit(ui->m_pExceptioncheckBox_Email, s_nExcEmailBit),
            ExceptionOutputsRow(type),
            outputsEnabled};
}

tagField CDeviceConfig::ExceptionOutputsRow(int type)
{
    // Each row of the output table stands for its own trigger flag of the entry.
    QStandardItemModel* model = m_pExcAlarmOutModel;
    const CRecordRef<DEZ_EXCEPTION_V30> record = m_struExceptionCfg;
    auto flags = [ record, type ]() -> auto&
    {
        return record.Working().handles[type].reserved;
    };
    auto load = [model, flags]
    {
        for (int row = 0; row < model->rowCount(); ++row)
        {
            QStandardItem* item = model->item(row);
            item->setCheckState(flags()[item->data(s_nFlagRole).toInt()] != 0 ? Qt::Checked : Qt::Unchecked);
        }
    };
    auto store = [model, flags]
    {
        for (int row = 0; row < model->rowCount(); ++row)
        {
            QStandardItem* item = model->item(row);
            flags()[item->data(s_nFlagRole).toInt()] = item->checkState() == Qt::Checked ? 1 : 0;
        }
    };
    auto watch = [model](QObject* context, const std::function<void()>& changed)
    { QObject::connect(model, &QStandardItemModel::itemChanged, context, [changed] { changed(); }); };
    return {ui->m_pAnalogTreeView, ui->label_139->text(), load, store, {}, watch};
}

void CDeviceConfig::AddExceptionRows(CConfigPage* page)
{
    page->AddRecord(m_struExceptionCfg.Copy());
    // The check boxes and the output table edit the entry of the type chosen.
    page->Fields().Add(
        Kit::ChosenEntryRows(Kit::ChooserByData(ui->m_pcomboBox_ExceptionType, s_nExceptionEntries),
                             s_nExceptionEntries, [this](int type) { return ExceptionRows(type); })
            .rows);
}

void CDeviceConfig::SetExceptionAlarmOutState()
{
    ui->m_pAnalogTreeView->setEnabled(ui->m_pExceptioncheckBox_Alarmout->isChecked());
}

void CDeviceConfig::OnEnableDSTChecked(int state)
{
    const bool enabled = state == Qt::Checked;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->m_pLabelDSTStartTime, ui->m_pStartMonthComboBox, ui->m_pStartIndexComboBox,
             ui->m_pStartWeekComboBox, ui->m_pspinBoxStartHour, ui->m_pLabelDSTStartTimeMin,
             ui->m_pLabelDSTStopTime, ui->m_pEndMonthComboBox, ui->m_pEndIndexComboBox,
             ui->m_pEndWeekComboBox, ui->m_pspinBoxEndHour, ui->m_pLabelDSTStopTimeMin, ui->m_pLabelDSTBias,
             ui->m_pComboBoxDSTBias})
        widget->setEnabled(enabled);
}

void CDeviceConfig::OnClose()
{
    StopNetworkFlowTest();
    if (IsUpgrading() || !MayClose())
        return;
    CloseNow();
}

void CDeviceConfig::CloseNow()
{
    const QScopedValueRollback<bool> closing(m_bClosing, true);
    close();
}

void CDeviceConfig::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    QMetaObject::invokeMethod(this, &CDeviceConfig::WidenToNetworkPage, Qt::QueuedConnection);
}

bool CDeviceConfig::event(QEvent* event)
{
    const bool handled = CBaseDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &CDeviceConfig::GrowToShownPage, Qt::QueuedConnection);
    return handled;
}

void CDeviceConfig::GrowToShownPage()
{
    const QStackedWidget* stack = ui->m_pStackedWidget;
    GrowStackToPage(stack->currentWidget(), stack, Qt::Vertical);
}

void CDeviceConfig::GrowStackToPage(const QWidget* page, const QWidget* stack, Qt::Orientation along)
{
    if (page == nullptr || stack == nullptr || !isVisible())
        return;
    const bool across = along == Qt::Horizontal;
    const QSize least = page->minimumSizeHint();
    const int lacking = across ? least.width() - stack->width() : least.height() - stack->height();
    if (lacking <= 0)
        return;
    const QSize grown = size() + (across ? QSize(lacking, 0) : QSize(0, lacking));
    if (across)
        setMinimumWidth(grown.width());
    else
        setMinimumHeight(grown.height());
    resize(grown);
}

void CDeviceConfig::closeEvent(QCloseEvent* event)
{
    if (m_bClosing)
        return CBaseDialog::closeEvent(event);
    // Asked once this close is over: a save from inside it would run under the window's close.
    event->ignore();
    QTimer::singleShot(0, this, &CDeviceConfig::OnClose);
}

void CDeviceConfig::WipePasswords()
{
    // The records that carry passwords (users, PPPoE, IP cameras) leave no copy behind.
    for (CRecordCopy* record :
         {&m_struUserCfg.Copy(), &m_struNetMulti.Copy(), &m_pIPParaCfgV40.Copy(), &m_struNetCfg.Copy(),
          &m_struDDNSCfg.Copy(), &m_struEmailCfg.Copy(), &m_struWifiCfg.Copy()})
    {
        const std::vector<unsigned char> zeros(record->Size(), 0);
        record->SetLoaded(zeros.data(), zeros.size());
    }
}
