#include "ui/nvrconfig/NVRConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/UserMgr/User/User.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/DeviceText.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageHost.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/FieldRefusal.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/nvrconfig/NVRChannel.h"
#include "ui/nvrconfig/NVRChannelInfoWidget.h"
#include "ui/nvrconfig/NvrChannelAssign.h"
#include "ui/nvrconfig/NvrConfigChecks.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrScheduleWeek.h"
#include "ui/remotedevice/NvrChannels.h"
#include "ui/remotedevice/RemoteLogTrans.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui/remotedevice/players/RemotePlayWnd.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{

// The device account the client logs in with: the name whole, in the device codec (a name
// longer than the field names no account, rather than the one its first bytes name).
bool IsAccount(const DEZ_USER_INFO_V30& user, const QString& loginName)
{
    const qDizid::DeviceText::tagEncoded login = qDizid::DeviceText::Encode(loginName, sizeof(user.name));
    return login.Ok() && !login.bytes.isEmpty() &&
           QByteArray(user.name, int(strnlen(user.name, sizeof(user.name)))) == login.bytes;
}

const int s_nWidth = 868;
const int s_nHeight = 660;
const int s_nScheduleChannels = 64;
const int s_nScheduleItems = 8;        // spans a day of the editor holds unless the device allows fewer
const int s_nRemoteParameterRight = 3; // "Remote Parameter Settings" among the remote rights
const char* const s_szDigitalIcon = ":/images/DeviceConfig/Digital_Channel.png";
const char* const s_szViewIcon = ":/images/MainView/ButtonIcon/StartViewing.png";
const int s_nFileViewColumn = 6;
const char* const s_szDiskStates[] = {
    QT_TRANSLATE_NOOP("CNVRConfig", "Normal Status"), QT_TRANSLATE_NOOP("CNVRConfig", "Raw"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Error"),         QT_TRANSLATE_NOOP("CNVRConfig", "SMART State"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Unmatched"),     QT_TRANSLATE_NOOP("CNVRConfig", "Sleep"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Off Line")};
const char* const s_szDiskKinds[] = {
    QT_TRANSLATE_NOOP("CNVRConfig", "Local"), QT_TRANSLATE_NOOP("CNVRConfig", "ESATA"),
    QT_TRANSLATE_NOOP("CNVRConfig", "NAS"), QT_TRANSLATE_NOOP("CNVRConfig", "iSCSI")};

QStringList Translated(const char* const* texts, size_t count)
{
    QStringList translated;
    for (size_t index = 0; index < count; ++index)
        translated << CNVRConfig::tr(texts[index]);
    return translated;
}

std::vector<CRecordRef<DEZ_RECORD_V30>> AddSchedules(CRecordSet& records)
{
    std::vector<CRecordRef<DEZ_RECORD_V30>> schedules;
    for (int channel = 1; channel <= s_nScheduleChannels; ++channel)
        schedules.push_back(records.Add<DEZ_RECORD_V30>(
            {DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30, channel, CNVRConfig::tr("Schedule")}));
    return schedules;
}

// The SDK's refusals for want of a right.
bool IsNoPrivilege(unsigned int error)
{
    return error == DEZ_ERR_NO_PRIVILEGE || error == DEZ_ERR_NO_RIGHT;
}

// An address text of at most 16 characters, zero-padded.
void StoreIpv4(const QString& value, DEZ_IP_PAIR& pair)
{
    const QByteArray bytes = value.left(int(sizeof(pair.ipv4))).toLatin1();
    std::memset(pair.ipv4, 0, sizeof(pair.ipv4));
    std::memcpy(pair.ipv4, bytes.constData(), size_t(bytes.size()));
}

QString Ipv4Text(const DEZ_IP_PAIR& pair)
{
    return QString::fromLatin1(pair.ipv4, int(strnlen(pair.ipv4, sizeof(pair.ipv4))));
}

namespace Kit = qDizid::ConfigKit;

// The exception actions the page shows, as bits of a handle's actions.
const unsigned int s_nAudioWarningBit = 1;
const unsigned int s_nUploadCenterBit = 2;
static_assert((1u << s_nAudioWarningBit) == DEZ_EXC_AUDIO_WARNING, "the audible warning bit");
static_assert((1u << s_nUploadCenterBit) == DEZ_EXC_UPLOAD_CENTER, "the upload bit");

// A part of the page edited in a dialog of its own behind button: the dialog edits a copy and
// hands it back when confirmed, so the row marks the page when the dialog closes; load and store,
// when given, move the part between the page's record and the copy the dialog is given.
tagField DialogPart(QPushButton* button, std::function<void()> load = {}, std::function<void()> store = {})
{
    return {button,
            button->text(),
            std::move(load),
            std::move(store),
            {},
            Kit::WatchSignal(button, &QPushButton::clicked)};
}

void FillCombo(QComboBox* combo, const std::vector<std::pair<QString, int>>& items)
{
    combo->clear();
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
}

void SetHeaders(QTableWidget* table, const QStringList& titles, const std::vector<int>& widths)
{
    table->setColumnCount(titles.size());
    table->setHorizontalHeaderLabels(titles);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A caption wider than its column in the program's font widens the column: headers here
    // are not elided.
    const QFontMetrics metrics(table->horizontalHeader()->font());
    const int margin =
        table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table->horizontalHeader());
    for (int column = 0; column < titles.size(); ++column)
    {
        const int given =
            size_t(column) < widths.size() ? widths[size_t(column)] : table->columnWidth(column);
        const int caption = metrics.horizontalAdvance(titles.at(column)) + 2 * margin + 2;
        table->setColumnWidth(column, std::max(given, caption));
    }
}

void AppendRow(QTableWidget* table, const QStringList& texts)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
    {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setToolTip(texts[column]); // whole, where the column's width shortens it
        table->setItem(row, column, item);
    }
}

// A search's span: today from its first to its last second.
void SetDayEdits(QDateTimeEdit* start, QDateTimeEdit* stop)
{
    const QDate today = QDate::currentDate();
    start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void ScrollToLastRow(QTableWidget* table)
{
    if (table->rowCount() > 0)
        table->scrollToItem(table->item(table->rowCount() - 1, 0), QAbstractItemView::EnsureVisible);
}

QString Description(const QString& first, const QString& second)
{
    const QString open = QStringLiteral(
        "<p style=\" margin-top:%1px; margin-bottom:%1px; margin-left:0px; margin-right:0px; "
        "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-family:'Arial'; font-size:13pt; "
        "font-weight:400; color:#467735;\">");
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\np, li { "
        "white-space: pre-wrap; }\n</style></head><body style=\" font-family:'Arial'; font-size:9pt; "
        "font-weight:400; font-style:normal;\">\n");
    html += open.arg(0) + first.toHtmlEscaped() + QStringLiteral("</span></p>\n");
    if (!second.isEmpty())
        html += open.arg(6) + second.toHtmlEscaped() + QStringLiteral("</span></p>\n");
    return html + QStringLiteral("</body></html>");
}

// Return and Enter answer Cancel, wherever the focus is in the question.
class CCancelOnReturn : public QObject
{
public:
    explicit CCancelOnReturn(QDialog* question) : QObject(question), m_pQuestion(question) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Select)
            return QObject::eventFilter(watched, event);
        m_pQuestion->reject();
        return true;
    }

private:
    QDialog* m_pQuestion;
};

// A question about what cannot be undone: only a click on Confirm confirms it (1), the keys
// that would confirm another question cancel this one.
int AskWithSafeDefault(const QString& title, const QString& text, QWidget* parent)
{
    CWarningDlg question(parent);
    question.SetTitle(title);
    question.SetText(text);
    question.SetShowCloseBtn(true);
    auto* filter = new CCancelOnReturn(&question);
    question.installEventFilter(filter);
    for (QWidget* child : question.findChildren<QWidget*>())
        child->installEventFilter(filter);
    return question.exec() == QDialog::Accepted ? 1 : 0;
}
} // namespace

tagNvrActions tagNvrActions::Device()
{
    tagNvrActions actions;
    actions.mayConfigure = []
    {
        return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
            Dizid::Right::NVRManagement, Dizid::INVALID_LSH);
    };
    actions.reboot = [](int user) { return DEZ_RebootDVR(user) != 0; };
    actions.reset = [](int user) { return DEZ_RestoreConfig(user) != 0; };
    actions.lastError = [] { return static_cast<unsigned int>(DEZ_GetLastError()); };
    actions.formatDisk = [](int user, int disk) { return DEZ_FormatDisk(user, disk); };
    actions.formatProgress = [](int handle, int* disk, int* percent, int* state)
    { return DEZ_GetFormatProgress(handle, disk, percent, state) != 0; };
    actions.closeFormat = [](int handle) { DEZ_CloseFormatHandle(handle); };
    actions.findFile = [](int user, const DEZ_FILECOND& condition)
    { return DEZ_FindFile_V30(user, &condition); };
    actions.findLog = [](int user, int mode, int major, int minor, const DEZ_TIME& start,
                         const DEZ_TIME& stop, int smartOnly)
    { return DEZ_FindDVRLog_V30(user, mode, major, minor, &start, &stop, smartOnly); };
    return actions;
}

CNVRConfig::CNVRConfig(QWidget* parent, tagConfigSdk sdk, tagNvrActions actions, tagFileSearchCalls fileCalls,
                       tagLogSearchCalls logCalls)
    : CBaseDialog(parent, false, false, false, false, true), m_sdk(std::move(sdk)),
      m_actions(std::move(actions)), m_pUi(std::make_unique<DizidUiForMac::tagNvrConfigForms>()),
      m_pRunner(new CCallRunner(this)),
      m_deviceCfg(m_records.Add<DEZ_DEVICECFG_V40>(
          {DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40, -1, tr("General")})),
      m_ipChanCfg(m_records.Add<tagDEZ_IPPARACFG_V40>(
          {DEZ_GET_IPPARACFG_V40, DEZ_SET_IPPARACFG_V40, 0, tr("Channels")})),
      m_recordCfg(AddSchedules(m_records)),
      m_netCfg(m_records.Add<DEZ_NETCFG_V30>({DEZ_GET_NETCFG_V30, DEZ_SET_NETCFG_V30, -1, tr("Network")})),
      m_ntpCfg(m_records.Add<DEZ_NTPPARA>({DEZ_GET_NTPCFG, DEZ_SET_NTPCFG, -1, tr("NTP")})),
      m_ddnsCfg(m_records.Add<DEZ_DDNSPARA_V30>({DEZ_GET_DDNSCFG_V30, DEZ_SET_DDNSCFG_V30, -1, tr("DDNS")})),
      m_userCfg(m_records.Add<DEZ_USER_V30>({DEZ_GET_USERCFG_V30, DEZ_SET_USERCFG_V30, -1, tr("User")})),
      m_exceptionCfg(m_records.Add<DEZ_EXCEPTION_V30>(
          {DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30, -1, tr("Exception")})),
      m_emailCfg(
          m_records.Add<DEZ_EMAILCFG_V30>({DEZ_GET_EMAILCFG_V30, DEZ_SET_EMAILCFG_V30, -1, tr("Email")})),
      m_hdCfg(m_records.Add<DEZ_HDCFG>({DEZ_GET_HDCFG, DEZ_SET_HDCFG, -1, tr("HDD")})),
      m_hdGroupCfg(m_records.Add<DEZ_HDGROUP_CFG>({DEZ_GET_HDGROUP_CFG, DEZ_SET_HDGROUP_CFG, -1, tr("HDD")})),
      m_olderIpChanCfg(m_records.Add<tagDEZ_IPPARACFG_V31>(
          {DEZ_GET_IPPARACFG_V31, DEZ_SET_IPPARACFG_V31, 0, tr("Channels")})),
      m_pFormatTimer(new QTimer(this)), m_pFileThread(new RemoteFileSearchThread(this, std::move(fileCalls))),
      m_pLogThread(new RemoteLogSearchThread(this, std::move(logCalls)))
{
    m_pFileThread->SetSupportRemoteBackup(false);
    connect(m_pFileThread, &RemoteFileSearchThread::SetFileInfoToView, this,
            &CNVRConfig::OnSetFileInfoToView);
    connect(m_pFileThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CNVRConfig::OnSetFileInfoNullToView);
    connect(m_pLogThread, &RemoteLogSearchThread::SetLogInfoToView, this, &CNVRConfig::OnSetLogInfoToView);
    connect(m_pLogThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CNVRConfig::OnSetLogInfoNullToView);
    m_pFormatTimer->setSingleShot(true);
    connect(m_pFormatTimer, &QTimer::timeout, this, &CNVRConfig::FormatOnTimer);
    std::memset(&m_netAdvance, 0, sizeof(m_netAdvance));
    m_netAdvance.alarmHostPort = qDizid::s_nDefaultAlarmHostPort;
    m_pUi->Ui_NvrConfigShell::setupUi(GetSetUpUiWidget());
    PaintFormBackground();
    setFixedSize(s_nWidth, s_nHeight);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    Connect();
    SetUpPages();
}

CNVRConfig::~CNVRConfig()
{
    // The records hold account, DDNS and IP device passwords: none outlives the dialog.
    for (CRecordCopy* record : m_records.Records())
        record->SetReadFailed(0);
}

void CNVRConfig::PaintFormBackground()
{
    // A palette, not a style sheet: a sheet on the form restyles every child at construction,
    // building each combo box's list on the way, and made the first opening stall the window.
    QWidget* form = GetSetUpUiWidget();
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(204, 204, 204));
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    // The pages' lighter grey.
    qDizid::FillFormBackground(m_pUi->m_pStackedWidget);
}

void CNVRConfig::Connect()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CNVRConfig::OnClose);
    connect(ui.m_pSaveBtn, &QPushButton::clicked, this, &CNVRConfig::ClickSaveBtn);
    connect(ui.m_pRebootBtn, &QPushButton::clicked, this, &CNVRConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QPushButton::clicked, this, &CNVRConfig::ResetDevice);
}

// ---- reading ------------------------------------------------------------------------------------

RecordRead CNVRConfig::Reader() const
{
    // A device without the newer device parameters answers the older ones.
    const RecordRead read = qDizid::ConfigKit::DeviceReader(m_sdk, Login());
    return [read](const tagRecordKey& key, void* bytes, size_t size)
    {
        const tagCallResult result = read(key, bytes, size);
        if (result.ok || result.error != DEZ_ERR_UNSUPPORTED || key.getCommand != DEZ_GET_DEVICECFG_V40 ||
            size != sizeof(DEZ_DEVICECFG_V40))
            return result;
        DEZ_DEVICECFG older;
        std::memset(&older, 0, sizeof(older));
        if (!read({DEZ_GET_DEVICECFG, DEZ_SET_DEVICECFG, key.channel, key.name}, &older, sizeof(older)).ok)
            return result;
        const DEZ_DEVICECFG_V40 converted = qDizid::NvrRules::DeviceCfgFromOlder(older);
        std::memcpy(bytes, &converted, sizeof(converted));
        return tagCallResult{true, 0};
    };
}

RecordWrite CNVRConfig::Writer() const
{
    const RecordWrite write = qDizid::ConfigKit::DeviceWriter(m_sdk, Login());
    return [write](const tagRecordKey& key, const void* bytes, size_t size)
    {
        // Only a device that does not know the newer record gets the older one: a refusal or a
        // time-out of the newer one is its answer.
        const tagCallResult result = write(key, bytes, size);
        if (result.ok || result.error != DEZ_ERR_UNSUPPORTED || key.setCommand != DEZ_SET_DEVICECFG_V40 ||
            size != sizeof(DEZ_DEVICECFG_V40))
            return result;
        const DEZ_DEVICECFG older =
            qDizid::NvrRules::OlderDeviceCfg(*static_cast<const DEZ_DEVICECFG_V40*>(bytes));
        return write({DEZ_GET_DEVICECFG, DEZ_SET_DEVICECFG, key.channel, key.name}, &older, sizeof(older));
    };
}

namespace
{
// The records not read yet (or whose read failed): a page visited again keeps what it read.
std::vector<CRecordCopy*> Unread(std::vector<CRecordCopy*> records)
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const CRecordCopy* record) { return record->CanWrite(); }),
                  records.end());
    return records;
}
} // namespace

bool CNVRConfig::LoadRecords(const std::vector<CRecordCopy*>& records)
{
    const tagLoadReport report = m_pRunner->Load(m_records, tr("Loading..."), Reader(), records);
    return report.Succeeded();
}

bool CNVRConfig::ShowDeviceInfo()
{
    LoadRecords({&m_deviceCfg.Copy(), &m_ipChanCfg.Copy()});
    if (!m_deviceCfg.Copy().CanWrite())
        return false;
    ShowDeviceInfo_Status();
    if (m_pUi->m_pMainTypecomboBox != nullptr)
        InitMainLogType(); // the major types the device type offers
    return true;
}

void CNVRConfig::ShowDeviceInfo_Status()
{
    const DEZ_DEVICECFG_V40& device = m_deviceCfg.Working();
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    const Dizid::CDeviceCfgBusiness service;
    ui.m_plineEdit_DeviceType->setText(qDizid::DeviceText::Read(device.devTypeName));
    ui.m_plineEdit_ChannelNumber->setText(QString::number(device.devCounts[DEZ_DEVCOUNT_ANALOG]));
    ui.m_plineEdit_SerialNumber->setText(qDizid::DeviceText::Read(device.devSerial));
    ui.m_plabel_Version->setText(QString::fromStdString(
        service.GetDeviceSoftwareVersion(device.devSoftwareVersion[0], device.devSoftwareVersion[1])));
    ui.m_plabel_EncodeVersion->setText(QString::fromStdString(
        service.GetDeviceDSPVersion(device.devDspVersion[0], device.devDspVersion[1])));
    ui.m_plabel_PanelVersion->setText(QStringLiteral("V%1").arg(device.devPanelVersion));
    ui.m_plabel_HardwareVersion->setText(QStringLiteral("0x%1").arg(device.devHardwareVersion, 0, 16));
}

void CNVRConfig::ClickDeviceConfigSlot(int row)
{
    m_pHost->ShowPage(row);
}

void CNVRConfig::SetUpPages()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    std::vector<tagPageRow> rows;
    for (int row = 0; row < PageCount; ++row)
    {
        // The shell's entries give the titles and pictures.
        const QListWidgetItem* item = ui.m_pListWidget->item(row);
        tagPageRow page{row, item->text(), 0, [this, row](QWidget* parent) { return MakePage(row, parent); },
                        item->icon()};
        if (row != Status && row != Log)
            page.read = [this, row](CConfigPage*) { return ReadPage(row); };
        rows.push_back(std::move(page));
    }
    m_pHost = new CPageHost(
        ui.m_pListWidget, ui.m_pStackedWidget, [](int) { return true; }, this);
    m_pHost->SetPages(std::move(rows));
    m_pHost->ShowPage(Status);
}

// Each page: its form, its description, its controls (filled, gated and connected); a field
// table page adds its rows, which the host loads after each read.
struct CNVRConfig::tagPageForm
{
    void (DizidUiForMac::tagNvrConfigForms::*setup)(QWidget*);
    QLabel* DizidUiForMac::tagNvrConfigForms::*description;
    const char* first;
    const char* second;
    void (CNVRConfig::*controls)();
    void (CNVRConfig::*rows)(CConfigPage&);
};

const CNVRConfig::tagPageForm& CNVRConfig::PageForm(int row)
{
    using Forms = DizidUiForMac::tagNvrConfigForms;
    using C = CNVRConfig;
    static const tagPageForm forms[PageCount] = {
        {&Forms::Ui_NvrConfigStatusPage::setupUi, &Forms::m_pStatusInfoLabel,
         QT_TR_NOOP("Display device information, "),
         QT_TR_NOOP("including device type, channel number, etc."), &C::InitialStatusControls, nullptr},
        {&Forms::Ui_NvrConfigGeneralPage::setupUi, &Forms::m_pGeneralInfoLabel,
         QT_TR_NOOP("Configure general parameters of device "),
         QT_TR_NOOP("(e.g., device name, device number, etc.)."), &C::InitialGeneralControls,
         &C::AddGeneralFields},
        {&Forms::Ui_NvrConfigChannelsPage::setupUi, &Forms::m_pChannelInfoLabel,
         QT_TR_NOOP("Configure channel parameters of a device "),
         QT_TR_NOOP("(e.g., add/delete IP camera, etc.)."), &C::InitialChannelControls, nullptr},
        {&Forms::Ui_NvrConfigSchedulePage::setupUi, &Forms::m_pScheduleInfoLabel,
         QT_TR_NOOP("Configure record schedule."), nullptr, &C::InitialScheduleControls, nullptr},
        {&Forms::Ui_NvrConfigNetworkPage::setupUi, &Forms::m_pNetworkInfoLabel,
         QT_TR_NOOP("Configure network parameters "), QT_TR_NOOP("(e.g., IP address, port, etc.)."),
         &C::InitialNetworkControls, &C::AddNetworkFields},
        {&Forms::Ui_NvrConfigUserPage::setupUi, &Forms::m_pUserInfoLabel,
         QT_TR_NOOP("Add, modify and delete the user."),
         QT_TR_NOOP("Assign operating permission to each user."), &C::InitialUserControls, nullptr},
        {&Forms::Ui_NvrConfigHddPage::setupUi, &Forms::m_pHddInfoLabel,
         QT_TR_NOOP("Configure HDD parameters."), nullptr, &C::InitialHddControls, nullptr},
        {&Forms::Ui_NvrConfigExceptionPage::setupUi, &Forms::m_pExceptionInfoLabel,
         QT_TR_NOOP("Configure the device exception triggered actions for each exception type."), nullptr,
         &C::InitialExceptionControls, &C::AddExceptionFields},
        {&Forms::Ui_NvrConfigFilesPage::setupUi, &Forms::m_pFileInfoLabel,
         QT_TR_NOOP("Search the record files of a device."), nullptr, &C::InitialFileControls, nullptr},
        {&Forms::Ui_NvrConfigLogPage::setupUi, &Forms::m_pLogInfoLabel, QT_TR_NOOP("Search and view logs."),
         nullptr, &C::InitialLogControls, nullptr}};
    return forms[row];
}

CConfigPage* CNVRConfig::MakePage(int row, QWidget* parent)
{
    const tagPageForm& form = PageForm(row);
    auto* page = new CConfigPage(parent);
    (m_pUi.get()->*form.setup)(page);
    (m_pUi.get()->*form.description)
        ->setText(Description(tr(form.first), form.second == nullptr ? QString() : tr(form.second)));
    (this->*form.controls)();
    if (row == Schedule)
    {
        for (const CRecordRef<DEZ_RECORD_V30>& schedule : m_recordCfg)
            page->AddRecord(schedule.Copy());
    }
    else
    {
        for (CRecordCopy* record : PageRecords(row))
            page->AddRecord(*record);
    }
    if (form.rows != nullptr)
        (this->*form.rows)(*page);
    page->KeepKeysLast({m_pUi->m_pRebootBtn, m_pUi->m_pDefaultBtn, m_pUi->m_pSaveBtn});
    return page;
}

void CNVRConfig::InitialStatusControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.m_plineEdit_DeviceType, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_HDDNumber})
        widget->setEnabled(false);
    ui.label_8->hide();
    ui.m_plineEdit_HDDNumber->hide();
}

void CNVRConfig::InitialGeneralControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_plineEdit_DeviceNumber->setEnabled(false);
    ui.label_3->hide();
    ui.m_pcomboBox_RecordReplace->hide();
    ui.m_plineEdit_DeviceNumber->setValidator(new QIntValidator(1, 255, this));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    // No cap by characters: the name is held to the field's bytes in the device codec at Save.
    FillCombo(ui.m_pcomboBox_RecordReplace, {{tr("No"), 0}, {tr("Yes"), 1}});
}

void CNVRConfig::InitialChannelControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pDigitalRemBtn->setEnabled(false);
    // The channel list drawn on the pages' grey rather than on white.
    QListWidget* channels = ui.m_pDigitalView;
    QPalette listPalette = channels->palette();
    listPalette.setColor(QPalette::Base, ui.m_pStackedWidget->palette().color(QPalette::Window));
    channels->setPalette(listPalette);
    // The groups of a channel run over several lines.
    ui.m_pIpcInfoLabel->setTextFormat(Qt::PlainText);
    ui.m_pIpcInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(ui.m_pDigitalRemBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteIPC);
    connect(ui.m_pDigitalAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddIPC);
    connect(ui.m_pDigitalView, &QListWidget::itemSelectionChanged, this,
            &CNVRConfig::SlotDigitalSelectionChanged);
}

void CNVRConfig::InitialScheduleControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pComboBoxSchedule->clear();
    ui.m_pComboBoxSchedule->addItem(tr("Custom"));
    ui.m_pComboBoxSchedule->setToolTip(ui.m_pComboBoxSchedule->currentText());
    connect(ui.m_pComboBoxChannel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetChannelSchedule);
    connect(ui.m_pComboBoxSchedule, &CScheduleComBoBox::ShowDialog, this, &CNVRConfig::OnShowRecordTempNVR);
    connect(ui.m_pbtnScheduleCopy, &QPushButton::clicked, this, &CNVRConfig::ClickedCopytoBtn);
}

void CNVRConfig::InitialNetworkControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_plineEdit_MAC->setEnabled(false);
    ui.m_pcomboBox_NICType->setEnabled(false);
    ui.m_pcheckBox_ObtainAuto->hide();
    ui.m_plineEdit_DevicePort->setValidator(new QIntValidator(0, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    for (QLineEdit* edit : {ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway})
        edit->setMaxLength(15);
    FillCombo(ui.m_pcomboBox_NICType, {{tr("10M Half-Dup"), 1},
                                       {tr("10M Full-Dup"), 2},
                                       {tr("100M Half-Dup"), 3},
                                       {tr("100M Full-Dup"), 4},
                                       {tr("10M/100M/1000M Auto"), 5},
                                       {tr("1000M Full-Dup"), 6}});
    connect(ui.pDDNSBtn, &QPushButton::clicked, this, &CNVRConfig::ShowDDNSSettingsDlg);
    connect(ui.pNTPBtn, &QPushButton::clicked, this, &CNVRConfig::ShowNTPSettingsDlg);
    connect(ui.pAdvanceBtn, &QPushButton::clicked, this, &CNVRConfig::ShowAdvanceSettingsDlg);
}

void CNVRConfig::InitialUserControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    SetHeaders(ui.m_pUserTreeView,
               {tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")}, {100});
    connect(ui.m_pUserAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddRemoteUser);
    connect(ui.m_pUserModifyBtn, &QPushButton::clicked, this, &CNVRConfig::ModifyRemoteUser);
    connect(ui.m_pUserRemoveBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteRemoteUser);
    connect(ui.m_pUserTreeView, &QTableWidget::cellDoubleClicked, this, &CNVRConfig::OnDoubleClicked);
    connect(ui.m_pUserTreeView, &QTableWidget::itemSelectionChanged, this, &CNVRConfig::OnSelectionChanged);
}

void CNVRConfig::InitialHddControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pHDDProgressBar->setRange(0, 100);
    ui.m_pHDDProgressBar->setValue(0);
    SetHeaders(ui.m_pHDDTreeView,
               {tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"), tr("Free Space(MB)"), tr("Status"),
                tr("Type")},
               {65, 75, 80, 95, 80, 75});
    // A disk's status and kind are shown whole: their columns take the room the row leaves.
    qDizid::FitColumns(ui.m_pHDDTreeView->horizontalHeader(), 5,
                       {{4, Translated(s_szDiskStates, std::size(s_szDiskStates))},
                        {5, Translated(s_szDiskKinds, std::size(s_szDiskKinds))}});
    connect(ui.m_pHDDFromatBtn, &QPushButton::clicked, this, &CNVRConfig::FormatHDD);
}

void CNVRConfig::InitialExceptionControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    FillCombo(ui.m_pcomboBox_ExceptionType, {{tr("Network Broken"), 2}, {tr("Illegal Access"), 4}});
    connect(ui.m_pcomboBox_ExceptionType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetExceptionType);
}

void CNVRConfig::InitialFileControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.label_20->hide();
    ui.m_pcomboBoxAttribute->hide();
    FillCombo(ui.m_pcomboBoxAttribute, {{tr("All"), 0}, {tr("Unlocked"), 1}, {tr("Locked"), 2}});
    SetHeaders(
        ui.m_pFileTableView,
        {tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status"), tr("View")},
        {50, 180, 50, 130, 130, 50, 50});
    ui.m_pFileTableView->setColumnHidden(5, true);
    const QStringList fileTimes{QStringLiteral("0000-00-00 00:00:00")};
    qDizid::FitColumns(ui.m_pFileTableView->horizontalHeader(), 1, {{3, fileTimes}, {4, fileTimes}});
    SetDayEdits(ui.m_pFileStartDateTimeEdit, ui.m_pFileStopDateTimeEdit);
    connect(ui.m_pFileSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteFile);
    connect(ui.m_pFileTableView, &QTableWidget::cellClicked, this,
            [this](int row, int column)
            { OnRecordFileListClick(m_pUi->m_pFileTableView->model()->index(row, column)); });
}

void CNVRConfig::InitialLogControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.m_pMainTypecomboBox, ui.m_pMinorTypecomboBox,
                                         ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit})
        widget->setEnabled(false);
    FillCombo(ui.m_pQueryModecomboBox,
              {{tr("All"), 0}, {tr("By Type"), 1}, {tr("By Time"), 2}, {tr("By Type and Time"), 3}});
    InitMainLogType();
    ui.m_pMinorTypecomboBox->view()->setMinimumWidth(260);
    SetHeaders(ui.m_pLogTreeView,
               {tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"), tr("Remote Operator"),
                tr("Local Operator"), tr("Remote Host Address"), tr("Channel Name"), tr("Description")},
               {80, 120, 80, 120, 80, 80, 80, 80, 480});
    qDizid::FitColumns(ui.m_pLogTreeView->horizontalHeader(), 8,
                       {{1, {QStringLiteral("0000-00-00 00:00:00")}}});
    SetDayEdits(ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit);
    connect(ui.m_pLogSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteLog);
    connect(ui.m_pQueryModecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::QueryModeChange);
    connect(ui.m_pMainTypecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::MainTypeChange);
}

void CNVRConfig::AddGeneralFields(CConfigPage& page)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    // The number is checked before the name: a name the device cannot keep is refused at the
    // field, never cut.
    page.Fields()
        .Add(Kit::Number(ui.m_plineEdit_DeviceNumber, m_deviceCfg, &DEZ_DEVICECFG_V40::devNumber,
                         tr("Device No."), 1, 255, tr("Device NO. range is 1-255.")))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_DeviceName, m_deviceCfg, &DEZ_DEVICECFG_V40::devName,
                                       tr("Device Name")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_RecordReplace, m_deviceCfg, &DEZ_DEVICECFG_V40::devOverwrite,
                            tr("Record Replace")));
}

void CNVRConfig::AddNetworkFields(CConfigPage& page)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    const auto address = [](DEZ_IP_PAIR DEZ_NETCFG_V30::*pair)
    {
        return [pair](DEZ_NETCFG_V30 & net) -> auto&
        {
            return (net.*pair).ipv4;
        };
    };
    QCheckBox* dhcp = ui.m_pcheckBox_ObtainAuto;
    QLineEdit* mac = ui.m_plineEdit_MAC;
    // In the order the checks run: address, port, mask, gateway.
    page.Fields()
        .Add(Kit::DataCombo(ui.m_pcomboBox_NICType, m_netCfg, &DEZ_NETCFG_V30::netNicType, tr("NIC Type")))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_IPAddress, m_netCfg,
                                       address(&DEZ_NETCFG_V30::netIpAddress), tr("IP Address"),
                                       &qDizid::NvrChecks::DeviceAddress))
        // 0xFF: the device offers no DHCP, and keeps that.
        .Add({dhcp,
              dhcp->text(),
              [this, dhcp] { dhcp->setChecked(m_netCfg.Working().netDhcp == 1); },
              [this, dhcp]
              {
                  uint8_t& used = m_netCfg.Working().netDhcp;
                  if (used != 0xFF)
                      used = dhcp->isChecked() ? 1 : 0;
              },
              {},
              Kit::WatchSignal(dhcp, &QCheckBox::toggled)})
        .Add(Kit::Number(ui.m_plineEdit_DevicePort, m_netCfg, &DEZ_NETCFG_V30::netPort, tr("Device Port"),
                         2000, 65535, tr("Device Port range is 2000-65535.")))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_Mask, m_netCfg, address(&DEZ_NETCFG_V30::netMask),
                                       tr("Subnet Mask"), &qDizid::NvrChecks::SubnetMask))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_Gateway, m_netCfg, address(&DEZ_NETCFG_V30::netGateway),
                                       tr("Default Gateway"), &qDizid::NvrChecks::Gateway))
        .Add({mac,
              tr("MAC Address"),
              [this, mac] { mac->setText(qDizid::NvrRules::MacText(m_netCfg.Working().netMac)); },
              {},
              {},
              {}})
        .Add(DialogPart(
            ui.pAdvanceBtn,
            [this]
            {
                if (m_netCfg.Copy().CanWrite())
                    m_netAdvance = qDizid::NetAdvanceFrom(m_netCfg.Working());
            },
            [this] { qDizid::FoldNetAdvance(m_netAdvance, m_netCfg.Working()); }))
        .Add(DialogPart(ui.pNTPBtn))
        .Add(DialogPart(ui.pDDNSBtn));
}

void CNVRConfig::AddExceptionFields(CConfigPage& page)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    // The boxes show the actions of the exception type chosen.
    const auto actions = [this](DEZ_EXCEPTION_V30& record) -> uint32_t&
    { return record.handles[m_iCurExceptionType].excActions; };
    page.Fields()
        .Add(Kit::Bit(ui.m_pExceptioncheckBox_Audio, m_exceptionCfg, actions, s_nAudioWarningBit,
                      ui.m_pExceptioncheckBox_Audio->text()))
        .Add(Kit::Bit(ui.m_pExceptioncheckBox_Upcenter, m_exceptionCfg, actions, s_nUploadCenterBit,
                      ui.m_pExceptioncheckBox_Upcenter->text()));
}

bool CNVRConfig::ReadPage(int row)
{
    LoadPage(row);
    ShowReadFailure(row);
    return !PageNeedsRead(row);
}

bool CNVRConfig::PageNeedsRead(int row) const
{
    const std::vector<CRecordCopy*> records = PageRecords(row);
    return !records.empty() && !records.front()->CanWrite();
}

QWidget* CNVRConfig::PageWidget(int page) const
{
    return m_pHost->MadePage(page);
}

bool CNVRConfig::IsPageLoaded(int page) const
{
    return m_pHost->IsLoaded(page);
}

void CNVRConfig::LoadFields(int row)
{
    if (CConfigPage* page = m_pHost->MadePage(row))
        page->Fields().Load();
}

void CNVRConfig::StoreFields(int row)
{
    if (CConfigPage* page = m_pHost->MadePage(row))
        page->Fields().Store();
}

void CNVRConfig::MarkChanged(int row)
{
    if (CConfigPage* page = m_pHost->MadePage(row))
        emit page->SignalChanged();
}

std::vector<CRecordCopy*> CNVRConfig::PageRecords(int row) const
{
    switch (row)
    {
    case General:
        return {&m_deviceCfg.Copy()};
    case Channels:
        return {&m_ipChanCfg.Copy()};
    case Schedule:
        return {&m_recordCfg[size_t(CurrentScheduleIndex())].Copy()};
    case Network:
        return {&m_netCfg.Copy(), &m_ddnsCfg.Copy(), &m_ntpCfg.Copy(), &m_emailCfg.Copy()};
    case User:
        return {&m_userCfg.Copy()};
    case HDD:
        return {&m_hdCfg.Copy(), &m_hdGroupCfg.Copy()};
    case Exception:
        return {&m_exceptionCfg.Copy()};
    default:
        return {};
    }
}

void CNVRConfig::ShowReadFailure(int row)
{
    const std::vector<CRecordCopy*> records = PageRecords(row);
    if (records.empty())
        return;
    QStringList names;
    for (const CRecordCopy* record : records)
    {
        // A record the device does not keep is no failure beside the page's own.
        if (record->CanWrite() || (record != records.front() && record->ReadError() == DEZ_ERR_UNSUPPORTED))
            continue;
        const QString name = record->ReadError() == 0
                                 ? record->Key().name
                                 : QStringLiteral("%1 (%2)").arg(record->Key().name).arg(record->ReadError());
        if (!names.contains(name))
            names << name;
    }
    QWidget* page = m_pHost->MadePage(row);
    QLabel*& label = m_readFailureLabels[size_t(row)];
    if (names.isEmpty())
    {
        if (label != nullptr)
        {
            label->clear();
            label->hide();
        }
        return;
    }
    if (label == nullptr)
    {
        label = new QLabel(page);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMaximumWidth(600);
        label->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        // Below the page's description.
        if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
            box->insertWidget(1, label);
        else if (auto* form = qobject_cast<QFormLayout*>(page->layout()))
            form->insertRow(1, label);
    }
    label->setText(Login().UnreadNotice(names));
    label->show();
    if (records.front()->CanWrite())
        return;
    // Nothing of the page's own record is the device's: no value is offered as if it were, and
    // the next visit reads it again.
    if (row != Schedule) // the channel list stays: the schedule shown is blanked per channel
        BlankPage(page);
}

void CNVRConfig::BlankPage(QWidget* page)
{
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
    {
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
    for (QComboBox* box : page->findChildren<QComboBox*>())
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
    {
        const QSignalBlocker blocker(button);
        if (button->isCheckable())
            button->setChecked(false);
    }
    for (QTableWidget* table : page->findChildren<QTableWidget*>())
        table->setRowCount(0);
    for (QListWidget* list : page->findChildren<QListWidget*>())
    {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

QString CNVRConfig::ReadFailureText(int page) const
{
    const QLabel* label = page >= 0 && page < PageCount ? m_readFailureLabels[size_t(page)] : nullptr;
    return label == nullptr || label->isHidden() ? QString() : label->text();
}

void CNVRConfig::LoadPage(int row)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    switch (row)
    {
    case General:
        if (!m_deviceCfg.Copy().CanWrite())
            LoadRecords({&m_deviceCfg.Copy()});
        m_pHost->MadePage(General)->setEnabled(m_deviceCfg.Copy().CanWrite());
        return ShowDeviceInfo_General();
    case Channels:
        if (!m_ipChanCfg.Copy().CanWrite())
            LoadRecords({&m_ipChanCfg.Copy()});
        ui.m_pDigitalView->setEnabled(m_ipChanCfg.Copy().CanWrite());
        ui.m_pDigitalAddBtn->setEnabled(m_ipChanCfg.Copy().CanWrite());
        return ShowDeviceInfo_Channel();
    case Schedule:
    {
        // A visit after a failed read reads only what is still unread: edited weeks stay.
        std::vector<CRecordCopy*> schedules;
        for (const CRecordRef<DEZ_RECORD_V30>& schedule : m_recordCfg)
        {
            if (!schedule.Copy().CanWrite())
                schedules.push_back(&schedule.Copy());
        }
        LoadRecords(schedules);
        return ShowDeviceInfo_Schedule();
    }
    case Network:
        LoadRecords(Unread({&m_netCfg.Copy(), &m_ddnsCfg.Copy(), &m_ntpCfg.Copy(), &m_emailCfg.Copy()}));
        for (QWidget* field : std::initializer_list<QWidget*>{
                 ui.m_plineEdit_IPAddress, ui.m_pcheckBox_ObtainAuto, ui.m_plineEdit_DevicePort,
                 ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway, ui.pAdvanceBtn})
            field->setEnabled(m_netCfg.Copy().CanWrite());
        ui.pNTPBtn->setEnabled(m_ntpCfg.Copy().CanWrite());
        ui.pDDNSBtn->setEnabled(m_ddnsCfg.Copy().CanWrite());
        return ShowDeviceInfo_Network();
    case User:
        // The account's channel grants name the IP channels by the record the NVR keeps.
        if (!m_ipChanCfg.Copy().CanWrite())
            LoadRecords({&m_olderIpChanCfg.Copy()});
        LoadRecords(Unread({&m_userCfg.Copy()}));
        m_pHost->MadePage(User)->setEnabled(m_userCfg.Copy().CanWrite());
        return ShowDeviceInfo_User();
    case HDD:
        LoadRecords(Unread({&m_hdCfg.Copy(), &m_hdGroupCfg.Copy()}));
        return ShowDeviceInfo_HDD();
    case Files:
        return ShowDeviceInfo_File();
    case Exception:
        LoadRecords(Unread({&m_exceptionCfg.Copy()}));
        ui.groupBox_Handle->setEnabled(m_exceptionCfg.Copy().CanWrite());
        return ShowDeviceInfo_Exception();
    default:
        return;
    }
}

// ---- showing ------------------------------------------------------------------------------------

void CNVRConfig::ShowDeviceInfo_General()
{
    LoadFields(General);
}

void CNVRConfig::ShowDeviceInfo_Channel()
{
    QListWidget* view = m_pUi->m_pDigitalView;
    view->clear();
    for (const qDizid::NvrChannels::tagIpChannel& channel :
         qDizid::NvrChannels::ChannelsInUse(m_ipChanCfg.Working()))
    {
        const QString text = tr("IPC ") + QStringLiteral("%1").arg(channel.position, 2, 10, QLatin1Char('0'));
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(s_szDigitalIcon)), text, view);
        item->setToolTip(text);
        item->setData(Qt::UserRole, channel.sourceIndex);
    }
    view->setCurrentRow(0);
}

void CNVRConfig::SlotDigitalSelectionChanged()
{
    m_pUi->m_pDigitalRemBtn->setEnabled(!m_pUi->m_pDigitalView->selectedItems().isEmpty() &&
                                        m_ipChanCfg.Copy().CanWrite());
    // Names from the NVR and the groups, never markup.
    m_pUi->m_pIpcInfoLabel->setTextFormat(Qt::PlainText);
    m_pUi->m_pIpcInfoLabel->setText(GetIPCListSelectItemInfo());
}

void CNVRConfig::AddIPC()
{
    if (!m_ipChanCfg.Copy().CanWrite())
        return;
    // Only free entries take a channel, so the limit is the free ones, not 64 less those in use.
    const int free = qDizid::NvrChannels::FreeEntryCount(m_ipChanCfg.Working());
    if (free <= 0)
        return Notice(tr("Digital Channels number already achieved maximum."), false);
    CNVRChannel dialog(this);
    dialog.ipChannels = m_ipChanCfg.Working();
    dialog.usedChannelCount = qDizid::NvrChannels::s_nSourceEntries - free;
    const QList<QListWidgetItem*> selected = m_pUi->m_pDigitalView->selectedItems();
    if (!selected.isEmpty())
        dialog.firstEntry = selected.first()->data(Qt::UserRole).toInt();
    dialog.SetTitle(tr("Add Channels"));
    dialog.ShowChannel();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_ipChanCfg.Working() = dialog.ipChannels;
    for (const int index : dialog.assignedEntries)
        AppendChannelItems(index);
    MarkChanged(Channels);
}

void CNVRConfig::AppendChannelItems(int index)
{
    const int channel = qDizid::NvrChannels::ChannelOfSource(m_ipChanCfg.Working(), index);
    if (channel <= 0)
        return;
    const QString number = QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    QListWidget* view = m_pUi->m_pDigitalView;
    auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(s_szDigitalIcon)),
                                     tr("IPC") + QLatin1Char('\n') + number, view);
    item->setData(Qt::UserRole, index);
    if (IsPageLoaded(Schedule))
        m_pUi->m_pComboBoxChannel->addItem(QIcon(), tr("IP Camera") + number, channel - 1);
    if (IsPageLoaded(Files))
        m_pUi->m_pcomboBoxChannel->addItem(QIcon(), tr("IP Camera") + number, channel - 1);
    view->setCurrentItem(item);
}

std::vector<std::pair<QString, QString>> CNVRConfig::GroupsCarrying(int index, bool withZeroChannels) const
{
    std::vector<std::pair<QString, QString>> lines;
    CGroupModel* groups = Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
    if (groups == nullptr)
        return lines;
    const tagDEZ_IPPARACFG_V40& table = m_ipChanCfg.Working();
    for (int group = 0; group < groups->GroupCount(); ++group)
    {
        for (const CGroupModel::StreamHandle& stream : groups->GetStreams(group))
        {
            try
            {
                const Dizid::CHandle<Dizid::CChannel>& channel = stream->GetChannel();
                if (channel.Empty() || (!withZeroChannels && channel->GetChannelType() == 2))
                    continue;
                if (!qDizid::NvrChannels::SourceCarriesCamera(table, index, channel->GetHostDeviceData(),
                                                              channel->GetChannelNo()))
                    continue;
                lines.emplace_back(
                    qDizid::ConvertToUnicode(groups->GetGroup(group)->GetName().c_str(), false),
                    qDizid::ConvertToUnicode(stream->GetName().c_str(), false));
                break;
            }
            catch (const Dizid::CHandleException&)
            {
            }
        }
    }
    return lines;
}

QString CNVRConfig::GetIPCListSelectItemInfo() const
{
    const QList<QListWidgetItem*> selected = m_pUi->m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return QString();
    const auto lines = GroupsCarrying(selected.first()->data(Qt::UserRole).toInt(), false);
    QString text = selected.first()->text() + QLatin1Char('\n');
    if (lines.empty())
        return text + tr("No groups containing this camera are found.");
    text += tr("The groups containing this camera are:");
    for (const auto& line : lines)
        text += QLatin1Char('\n') + tr("Group Name:") + line.first + QStringLiteral("  ") +
                tr(" Camera Name:") + line.second;
    return text;
}

void CNVRConfig::ShowIPCInfo()
{
    const QList<QListWidgetItem*> selected = m_pUi->m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return;
    const auto lines = GroupsCarrying(selected.first()->data(Qt::UserRole).toInt(), true);
    QString text;
    if (lines.empty())
        text = tr("No groups containing this camera are found.");
    else
        text = tr("The groups containing this camera are:") + QLatin1Char('\n');
    for (const auto& line : lines)
        text += tr("Group Name:") + line.first + QStringLiteral("  ") + tr(" Camera Name:") + line.second +
                QLatin1Char('\n');
    auto* box = new CNVRChannelInfoWidget(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->m_label->setTextFormat(Qt::PlainText);
    box->m_label->setText(text);
    box->adjustSize();
    box->show();
}

void CNVRConfig::DeleteIPC()
{
    QListWidget* view = m_pUi->m_pDigitalView;
    const QList<QListWidgetItem*> selected = view->selectedItems();
    if (selected.isEmpty() || !m_ipChanCfg.Copy().CanWrite())
        return;
    if (CWarningDlg::CheckMessageInfo(tr("Delete Channel"), tr("Are you sure you want to delete channel?"),
                                      this) != 1)
        return;
    const int row = view->row(selected.first());
    const int index = selected.first()->data(Qt::UserRole).toInt();
    const int channel = qDizid::NvrChannels::ChannelOfSource(m_ipChanCfg.Working(), index);
    // A kind this dialog cannot clear stays listed: removing only its row would hide a channel
    // that is still there.
    if (!qDizid::NvrChannels::DeleteSource(m_ipChanCfg.Working(), index))
        return;
    delete view->takeItem(row);
    if (IsPageLoaded(Schedule) && channel > 0)
        m_pUi->m_pComboBoxChannel->removeItem(m_pUi->m_pComboBoxChannel->findData(channel - 1));
    if (IsPageLoaded(Files) && channel > 0)
    {
        QComboBox* files = m_pUi->m_pcomboBoxChannel;
        // The files listed belong to the channel going away.
        if (files->currentData().toInt() == channel - 1)
            m_pUi->m_pFileTableView->setRowCount(0);
        files->removeItem(files->findData(channel - 1));
    }
    view->setCurrentRow(row > 0 ? row - 1 : 0);
    MarkChanged(Channels);
}

void CNVRConfig::FillCameraList(QComboBox* cameras)
{
    // Each item's data is the index of its channel's record schedule: its channel number - 1.
    const int analog = m_deviceCfg.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    for (int index = 0; index < analog && index < s_nScheduleChannels; ++index)
        cameras->addItem(tr("Camera") + QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')), index);
    for (const qDizid::NvrChannels::tagIpChannel& channel :
         qDizid::NvrChannels::ChannelsInUse(m_ipChanCfg.Working()))
        cameras->addItem(tr("IP Camera") +
                             QStringLiteral("%1").arg(channel.position, 2, 10, QLatin1Char('0')),
                         channel.channel - 1);
}

void CNVRConfig::ShowDeviceInfo_Schedule()
{
    QComboBox* cameras = m_pUi->m_pComboBoxChannel;
    const QSignalBlocker blocker(cameras);
    const QVariant shown = cameras->currentData();
    cameras->clear(); // a visit after a failed read lists the channels again
    FillCameraList(cameras);
    if (shown.isValid())
        cameras->setCurrentIndex(std::max(0, cameras->findData(shown)));
    GetChannelSchedule();
}

int CNVRConfig::CurrentScheduleIndex() const
{
    QComboBox* cameras = m_pUi->m_pComboBoxChannel; // null until the Schedule page is made
    const int index = cameras == nullptr || cameras->currentIndex() < 0 ? 0 : cameras->currentData().toInt();
    return index >= 0 && index < s_nScheduleChannels ? index : 0;
}

std::unique_ptr<ScheduleWidget> CNVRConfig::MakeScheduleEditor(int options)
{
    auto editor = std::make_unique<ScheduleWidget>(ScheduleWidget::Options(options), this);
    if (ScheduleItemLimit() != s_nScheduleItems)
        editor->SetMaxItemNum(ScheduleItemLimit());
    return editor;
}

int CNVRConfig::ScheduleItemLimit() const
{
    return Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsIPDevice(m_deviceCfg.Working().devType)
               ? 4
               : s_nScheduleItems;
}

void CNVRConfig::ShowScheduleName(const QString& name)
{
    QComboBox* schedule = m_pUi->m_pComboBoxSchedule;
    schedule->clear();
    schedule->addItem(name);
    schedule->setToolTip(name);
}

void CNVRConfig::GetChannelSchedule()
{
    const int index = CurrentScheduleIndex();
    m_iCurScheduleChannel = index + 1;
    // Named without building the editor: its first build would stall the page.
    const int found = ScheduleWidget::MatchRecordTemplate(
        qDizid::NvrScheduleWeek(m_recordCfg[size_t(index)].Working()), ScheduleItemLimit());
    ShowScheduleName(ScheduleWidget::RecordTemplateText(found % 11));
    const Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    const bool writable =
        m_recordCfg[size_t(index)].Copy().CanWrite() &&
        users->VerifyCurUserPermis(Dizid::Right::RecordSchedule, Dizid::CUser::s_uNoneParam);
    m_pUi->m_pComboBoxSchedule->setEnabled(writable);
    m_pUi->m_pbtnScheduleCopy->setEnabled(writable);
    if (!m_recordCfg[size_t(index)].Copy().CanWrite())
        ShowScheduleName(QString()); // no week of the device's to name
    ShowReadFailure(Schedule);
}

void CNVRConfig::OnShowRecordTempNVR()
{
    const int index = CurrentScheduleIndex();
    m_iCurScheduleChannel = index + 1;
    DEZ_RECORD_V30& record = m_recordCfg[size_t(index)].Working();
    const std::unique_ptr<ScheduleWidget> editor =
        MakeScheduleEditor(ScheduleWidget::RecordKind | ScheduleWidget::Apply);
    editor->SetRecordParameters(qDizid::NvrScheduleWeek(record));
    if (editor->exec() != 1)
        return;
    const ScheduleWeek week = editor->GetRecordParameters();
    const DEZ_RECORD_V30 before = record;
    qDizid::WriteNvrScheduleWeek(week, record);
    // A week confirmed unchanged leaves the record as the device gave it, so nothing is written.
    if (qDizid::NvrScheduleWeek(record) == qDizid::NvrScheduleWeek(before))
        record = before;
    ShowScheduleName(editor->GetTempText());
    MarkChanged(Schedule);
}

void CNVRConfig::ClickedCopytoBtn()
{
    // Copying changes schedules as editing does: the same right.
    const Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    if (!users->VerifyCurUserPermis(Dizid::Right::RecordSchedule, Dizid::CUser::s_uNoneParam))
        return;
    QComboBox* cameras = m_pUi->m_pComboBoxChannel;
    CStreamCfgCopy dialog(this);
    for (int item = 0; item < cameras->count(); ++item)
    {
        if (item != cameras->currentIndex())
            dialog.AddRow(cameras->itemText(item), cameras->itemData(item).toInt());
    }
    if (dialog.exec() != 1)
        return;
    const DEZ_RECORD_V30& source = m_recordCfg[size_t(CurrentScheduleIndex())].Working();
    for (const int index : dialog.Chosen())
    {
        if (index >= 0 && index < s_nScheduleChannels && m_recordCfg[size_t(index)].Copy().CanWrite())
            qDizid::CopyNvrScheduleDays(source, m_recordCfg[size_t(index)].Working());
    }
    MarkChanged(Schedule);
}

void CNVRConfig::ShowDeviceInfo_Network()
{
    LoadFields(Network);
}

void CNVRConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(true, this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_advanceInfo = m_netAdvance;
    dialog.ShowAdvanceInfo();
    if (dialog.exec() == 1)
        m_netAdvance = dialog.m_advanceInfo;
}

void CNVRConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    dialog.m_deviceType = m_deviceCfg.Working().devType;
    dialog.m_ddnsParam = m_ddnsCfg.Working();
    dialog.ShowDDNSInfo();
    if (dialog.exec() == 1)
        m_ddnsCfg.Working() = dialog.m_ddnsParam;
}

void CNVRConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    dialog.m_ntpParam = m_ntpCfg.Working();
    dialog.ShowNTPInfo();
    if (dialog.exec() == 1)
        m_ntpCfg.Working() = dialog.m_ntpParam;
}

void CNVRConfig::ShowDeviceInfo_Exception()
{
    m_iCurExceptionType = m_pUi->m_pcomboBox_ExceptionType->itemData(0).toInt();
    const QSignalBlocker blocker(m_pUi->m_pcomboBox_ExceptionType);
    m_pUi->m_pcomboBox_ExceptionType->setCurrentIndex(0);
    ShowExceptionAction(m_iCurExceptionType);
}

void CNVRConfig::ShowExceptionAction(int type)
{
    m_iCurExceptionType = type;
    m_pUi->m_pExceptioncheckBox_Upcenter->setEnabled(type != 2);
    LoadFields(Exception);
}

void CNVRConfig::GetExceptionType(int row)
{
    if (row < 0 || !IsPageLoaded(Exception))
        return;
    StoreFields(Exception); // the type shown so far keeps its boxes
    ShowExceptionAction(m_pUi->m_pcomboBox_ExceptionType->itemData(row).toInt());
}

void CNVRConfig::ShowDeviceInfo_User()
{
    const DEZ_USER_V30& users = m_userCfg.Working();
    m_bManageUsers = true;
    m_iOwnUser = -1;
    for (int entry = 0; entry < DEZ_MAX_USERS && !m_identity.loginUser.isEmpty(); ++entry)
    {
        const DEZ_USER_INFO_V30& user = users.users[entry];
        if (!IsAccount(user, m_identity.loginUser))
            continue;
        const bool administrator = user.level == 2 || (user.level == 255 && entry == 0);
        m_bManageUsers = administrator;
        m_iOwnUser = administrator ? -1 : entry;
        break;
    }
    QTableWidget* table = m_pUi->m_pUserTreeView;
    table->setRowCount(0);
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
    {
        if (users.users[entry].name[0] == 0 || (!m_bManageUsers && entry != m_iOwnUser))
            continue;
        table->insertRow(table->rowCount());
        SetUserRow(table->rowCount() - 1, entry);
    }
    // Only the name's width is fixed; the other columns fit their addresses whole.
    for (int column = 1; column < table->columnCount(); ++column)
        table->resizeColumnToContents(column);
    m_pUi->m_pUserAddBtn->setEnabled(m_bManageUsers);
    m_pUi->m_pUserModifyBtn->setEnabled(false);
    m_pUi->m_pUserRemoveBtn->setEnabled(false);
}

void CNVRConfig::SetUserRow(int row, int entry)
{
    const DEZ_USER_INFO_V30& user = m_userCfg.Working().users[entry];
    QString level;
    if (user.level == 0 || (user.level == 255 && entry != 0))
        level = tr("Guest");
    else if (user.level == 1)
        level = tr("Operator");
    else if (user.level == 2 || user.level == 255)
        level = tr("Administrator");
    const QStringList texts = {qDizid::DeviceText::Read(user.name), level, Ipv4Text(user.boundAddress),
                               qDizid::NvrRules::MacText(user.boundMac)};
    for (int column = 0; column < texts.size(); ++column)
    {
        auto* cell = new QTableWidgetItem(texts[column]);
        cell->setData(Qt::UserRole, entry); // the row's entry, never found again by its name
        cell->setToolTip(texts[column]);    // whole, where the column's width shortens it
        m_pUi->m_pUserTreeView->setItem(row, column, cell);
    }
}

int CNVRConfig::CurrentUserEntry() const
{
    const QTableWidgetItem* cell = m_pUi->m_pUserTreeView->item(m_pUi->m_pUserTreeView->currentRow(), 0);
    return cell == nullptr ? -1 : cell->data(Qt::UserRole).toInt();
}

void CNVRConfig::OnSelectionChanged()
{
    const int entry = CurrentUserEntry();
    m_pUi->m_pUserModifyBtn->setEnabled(entry >= 0);
    const bool admin = entry >= 0 && (m_userCfg.Working().users[entry].level == 2 ||
                                      qDizid::DeviceText::Read(m_userCfg.Working().users[entry].name) ==
                                          QLatin1String("admin"));
    m_pUi->m_pUserRemoveBtn->setEnabled(m_bManageUsers && entry >= 0 && !admin);
}

void CNVRConfig::PrepareUserDialog(CRemoteUser& dialog, int mode, int entry) const
{
    const DEZ_USER_V30& users = m_userCfg.Working();
    dialog.SetTitle(tr("User Parameters"));
    dialog.userTable = users;
    if (mode != qDizid::RemoteUserRules::AddUser)
        dialog.editedUser = users.users[entry];
    dialog.userIndex = mode == qDizid::RemoteUserRules::AddUser ? -1 : entry;
    dialog.deviceType = m_deviceCfg.Working().devType;
    dialog.analogChannelCount = m_deviceCfg.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    // A record whose read failed names no channel.
    dialog.hasIpChannels40 = m_ipChanCfg.Copy().CanWrite();
    if (dialog.hasIpChannels40)
        dialog.ipChannels40 = m_ipChanCfg.Working();
    dialog.hasIpChannels31 = !dialog.hasIpChannels40 && m_olderIpChanCfg.Copy().CanWrite();
    if (dialog.hasIpChannels31)
        dialog.ipChannels31 = m_olderIpChanCfg.Working();
    dialog.editMode = mode;
    dialog.levelsAvailable = users.users[0].level != 255;
}

void CNVRConfig::AddRemoteUser()
{
    if (!m_bManageUsers || !m_userCfg.Copy().CanWrite())
        return;
    DEZ_USER_V30& users = m_userCfg.Working();
    int entry = 0;
    while (entry < DEZ_MAX_USERS && users.users[entry].name[0] != 0)
        ++entry;
    if (entry == DEZ_MAX_USERS)
        return Notice(tr("User number already achieved maximum."), false);
    CRemoteUser dialog(this);
    PrepareUserDialog(dialog, qDizid::RemoteUserRules::AddUser, entry);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != 1)
        return;
    users.users[entry] = dialog.editedUser;
    QTableWidget* table = m_pUi->m_pUserTreeView;
    table->insertRow(table->rowCount());
    SetUserRow(table->rowCount() - 1, entry);
    MarkChanged(User);
}

void CNVRConfig::ModifyRemoteUser()
{
    const int row = m_pUi->m_pUserTreeView->currentRow();
    const int entry = m_bManageUsers ? CurrentUserEntry() : m_iOwnUser;
    if (row < 0 || entry < 0 || entry >= DEZ_MAX_USERS || !m_userCfg.Copy().CanWrite())
        return;
    DEZ_USER_V30& users = m_userCfg.Working();
    CRemoteUser dialog(this);
    PrepareUserDialog(dialog, qDizid::RemoteUserRules::ModifyMode(m_bManageUsers, users.users[entry], entry),
                      entry);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != 1)
        return;
    users.users[entry] = dialog.editedUser;
    SetUserRow(row, entry);
    MarkChanged(User);
}

void CNVRConfig::OnDoubleClicked()
{
    ModifyRemoteUser();
}

void CNVRConfig::DeleteRemoteUser()
{
    const int entry = CurrentUserEntry();
    if (entry < 0 || !m_bManageUsers)
        return;
    DEZ_USER_INFO_V30& user = m_userCfg.Working().users[entry];
    if (user.level == 2)
        return Notice(tr("Can not delete administrator."), false);
    if (CWarningDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete this user?"),
                                      this) != 1)
        return;
    std::memset(&user, 0, sizeof(user));
    StoreIpv4(QStringLiteral("0.0.0.0"), user.boundAddress);
    m_pUi->m_pUserTreeView->removeRow(m_pUi->m_pUserTreeView->currentRow());
    MarkChanged(User);
}

void CNVRConfig::ShowDeviceInfo_HDD()
{
    const DEZ_HDCFG& disks = m_hdCfg.Working();
    QTableWidget* table = m_pUi->m_pHDDTreeView;
    // No disk left clears the table, so no format is offered for a disk that is gone.
    table->setRowCount(0);
    const uint32_t count = std::min<uint32_t>(disks.diskCount, DEZ_MAX_DISKS);
    for (uint32_t index = 0; index < count; ++index)
    {
        const DEZ_SINGLE_HD& disk = disks.disks[index];
        const int row = table->rowCount();
        table->insertRow(row);
        auto* number = new QTableWidgetItem(QString::number(disk.diskNumber + 1));
        number->setFlags(number->flags() | Qt::ItemIsUserCheckable);
        number->setCheckState(Qt::Unchecked);
        number->setData(Qt::UserRole, int(index));
        table->setItem(row, 0, number);
        const QStringList texts = {
            disk.diskDriver == 0 ? QString() : QString(QLatin1Char(char(disk.diskDriver))),
            QString::number(disk.capacity), QString::number(disk.freeSpace),
            disk.diskStatus < std::size(s_szDiskStates) ? tr(s_szDiskStates[disk.diskStatus]) : QString(),
            disk.diskType < std::size(s_szDiskKinds) ? tr(s_szDiskKinds[disk.diskType]) : QString()};
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(row, column + 1, new QTableWidgetItem(texts[column]));
    }
}

// ---- record files ---------------------------------------------------------------------------------

void CNVRConfig::ShowDeviceInfo_File()
{
    FillCameraList(m_pUi->m_pcomboBoxChannel);
}

void CNVRConfig::QueryRemoteFile()
{
    // One search at a time: no handle is opened while the worker runs.
    if (m_pFileThread->isRunning() || m_pUi->m_pcomboBoxChannel->currentIndex() < 0)
        return;
    m_pUi->m_pFileTableView->setRowCount(0);
    const QDateTime start = m_pUi->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_pUi->m_pFileStopDateTimeEdit->dateTime();
    if (stop < start)
        return Notice(tr("The start time should be earlier than end time."), false);
    DEZ_FILECOND condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.channel = m_pUi->m_pcomboBoxChannel->currentData().toUInt() + 1;
    condition.fileType = DEZ_RECTYPE_ALL;
    const int lock = m_pUi->m_pcomboBoxAttribute->currentData().toInt();
    condition.lockCondition = lock == 1 ? DEZ_LOCK_UNLOCKED : lock == 2 ? DEZ_LOCK_LOCKED : DEZ_LOCK_ALL;
    condition.start = qDizid::NvrRules::DeviceTime(start);
    condition.stop = qDizid::NvrRules::DeviceTime(stop);
    const std::function<int(int, const DEZ_FILECOND&)> findFile = m_actions.findFile;
    int handle = -1;
    const tagActionOutcome opened = RunAction(tr("Searching..."),
                                              [findFile, condition, &handle](int user)
                                              {
                                                  handle = findFile(user, condition);
                                                  return handle >= 0;
                                              });
    if (!opened.ok)
        return Notice(WithName(IsNoPrivilege(opened.error)
                                   ? tr("No privilege to query files.")
                                   : tr("Search failed! Error:") + QString::number(opened.error)),
                      true);
    m_pFileThread->SetFileInfo(handle);
    if (m_pFileThread->StartThread())
        m_iLastFileChannel = int(condition.channel);
}

void CNVRConfig::OnSetFileInfoToView(RemoteFileRows rows, int /*delivered*/, int /*total*/)
{
    QTableWidget* table = m_pUi->m_pFileTableView;
    const QIcon view(QString::fromLatin1(s_szViewIcon));
    for (const tagRemoteFileRow& row : rows)
    {
        AppendRow(table, row.texts);
        // The View cell carries the record the row plays.
        auto* cell = new QTableWidgetItem(view, QString());
        cell->setData(Qt::UserRole,
                      QByteArray(reinterpret_cast<const char*>(&row.record), sizeof row.record));
        table->setItem(table->rowCount() - 1, s_nFileViewColumn, cell);
    }
    ScrollToLastRow(table);
    m_pFileThread->StartNow();
}

void CNVRConfig::OnSetFileInfoNullToView()
{
    Notice(tr("No file found!"), false);
}

void CNVRConfig::OnRecordFileListClick(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != s_nFileViewColumn)
        return;
    DEZ_FINDDATA_V30 record;
    std::memset(&record, 0, sizeof record);
    const QTableWidgetItem* cell = m_pUi->m_pFileTableView->item(index.row(), s_nFileViewColumn);
    const QByteArray bytes = cell != nullptr ? cell->data(Qt::UserRole).toByteArray() : QByteArray();
    if (bytes.size() == int(sizeof record))
        std::memcpy(&record, bytes.constData(), sizeof record);
    if (m_pPlayWnd == nullptr)
        m_pPlayWnd = new CRemotePlayWnd(this);
    if (!m_pPlayWnd->isVisible())
        m_pPlayWnd->show();
    m_pPlayWnd->OnStopPlay();
    m_pPlayWnd->SetParams(Login().Id(), std::string(), 0xFFFFFFFFu, 0xFFFFFFFFu,
                          unsigned(m_iLastFileChannel));
    m_pPlayWnd->SetPlaybackFile(record);
    m_pPlayWnd->OnStartPlay();
}

// ---- device log ---------------------------------------------------------------------------------

void CNVRConfig::AddMainLogTypeItem(const QString& text, int type)
{
    const Dizid::CDeviceAbilityMgr* abilities = Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    if (abilities->IsSupportMainLogType(m_deviceCfg.Working().devType, type))
        m_pUi->m_pMainTypecomboBox->addItem(text, type);
}

void CNVRConfig::InitMainLogType()
{
    QComboBox* majors = m_pUi->m_pMainTypecomboBox;
    majors->clear();
    majors->addItem(tr("All"), 0);
    AddMainLogTypeItem(tr("Alarm"), DEZ_LOG_MAJOR_ALARM);
    AddMainLogTypeItem(tr("Exception"), DEZ_LOG_MAJOR_EXCEPTION);
    AddMainLogTypeItem(tr("Operation"), DEZ_LOG_MAJOR_OPERATION);
    AddMainLogTypeItem(tr("Information"), DEZ_LOG_MAJOR_INFORMATION);
    MainTypeChange();
}

void CNVRConfig::MainTypeChange()
{
    const int major = m_pUi->m_pMainTypecomboBox->currentData().toInt();
    if (major < 0 || major > DEZ_LOG_MAJOR_INFORMATION)
        return;
    QComboBox* minors = m_pUi->m_pMinorTypecomboBox;
    minors->clear();
    minors->addItem(tr("All"), 0);
    for (const auto& item : Dizid::CRemoteLogTrans::SearchMinorTypes(major))
    {
        minors->addItem(item.first, item.second);
        minors->setItemData(minors->count() - 1, item.first, Qt::ToolTipRole);
    }
}

void CNVRConfig::QueryModeChange()
{
    const int mode = m_pUi->m_pQueryModecomboBox->currentData().toInt();
    const bool byType = mode != DEZ_LOG_QUERY_ALL && mode != DEZ_LOG_QUERY_BY_TIME;
    const bool byTime = mode != DEZ_LOG_QUERY_ALL && mode != DEZ_LOG_QUERY_BY_TYPE;
    m_pUi->m_pMainTypecomboBox->setEnabled(byType);
    m_pUi->m_pMinorTypecomboBox->setEnabled(byType);
    m_pUi->m_pLogStartDateTimeEdit->setEnabled(byTime);
    m_pUi->m_pLogStopDateTimeEdit->setEnabled(byTime);
}

void CNVRConfig::QueryRemoteLog()
{
    // One search at a time: no handle is opened while the worker runs.
    if (m_pLogThread->isRunning())
        return Notice(tr("A log search is still running."), false);
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pLogTreeView->setRowCount(0);
    const int mode = ui.m_pQueryModecomboBox->currentData().toInt();
    const int major = ui.m_pMainTypecomboBox->currentData().toInt();
    const int minor = ui.m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime startTime = ui.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = ui.m_pLogStopDateTimeEdit->dateTime();
    if ((mode == DEZ_LOG_QUERY_BY_TIME || mode == DEZ_LOG_QUERY_BY_TYPE_AND_TIME) && stopTime < startTime)
        return Notice(tr("The start time should be earlier than end time."), false);
    const DEZ_TIME start = qDizid::NvrRules::DeviceTime(startTime);
    const DEZ_TIME stop = qDizid::NvrRules::DeviceTime(stopTime);
    const auto findLog = m_actions.findLog;
    int normal = -1;
    int smart = -1;
    const tagActionOutcome opened = RunAction(tr("Searching..."),
                                              [&](int user)
                                              {
                                                  normal = findLog(user, mode, major, minor, start, stop, 0);
                                                  return normal >= 0;
                                              });
    if (!opened.ok && IsNoPrivilege(opened.error))
    {
        CWarningDlg::ShowMessageInfo(tr("Information"), tr("No query log privilege."), this);
        return;
    }
    RunAction(tr("Searching..."),
              [&](int user)
              {
                  smart = findLog(user, mode, major, minor, start, stop, 1);
                  return smart >= 0;
              });
    if (normal < 0 && smart < 0)
        return Notice(WithName(tr("Search failed! Error:") + QString::number(opened.error)), true);
    m_pLogThread->SetQueryInfo(Login().Id(), normal, smart, mode, major, minor, &start, &stop);
    CProgress progress(this);
    connect(this, &CNVRConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindLog);
    // A search that ends without a last page (the device went away) closes the dialog too.
    connect(m_pLogThread, &QThread::finished, &progress, &QDialog::accept);
    m_pLogThread->StartThread();
    progress.exec();
}

void CNVRConfig::OnCancelFindLog()
{
    m_pLogThread->stop();
    // The worker ends with its device call: the window keeps painting meanwhile.
    if (m_pLogThread->isRunning())
        CBusyCall::Run(this, tr("Please wait..."), [this](const CBusyToken&) { m_pLogThread->wait(); });
}

void CNVRConfig::OnSetLogInfoToView(RemoteLogRows rows, int delivered, int total)
{
    QTableWidget* table = m_pUi->m_pLogTreeView;
    for (const QStringList& row : rows)
    {
        AppendRow(table, row);
        if (!row.isEmpty()) // the description, often longer than its column
            table->item(table->rowCount() - 1, row.size() - 1)->setToolTip(row.last());
    }
    ScrollToLastRow(table);
    m_pLogThread->StartNow();
    ProgressInfo progress;
    progress.iCurrent = delivered;
    progress.iTotal = total;
    emit SetProgressChanged(progress);
}

void CNVRConfig::OnSetLogInfoNullToView()
{
    ProgressInfo done;
    done.iCurrent = done.iTotal = 1;
    emit SetProgressChanged(done);
    Notice(tr("No log found!"), false);
}

// ---- formatting ---------------------------------------------------------------------------------

void CNVRConfig::FormatHDD()
{
    m_format = tagFormatRun();
    QTableWidget* table = m_pUi->m_pHDDTreeView;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* number = table->item(row, 0);
        if (number != nullptr && number->checkState() == Qt::Checked && number->text().toInt() - 1 >= 0)
            m_format.disks.push_back(number->text().toInt() - 1);
    }
    if (m_format.disks.empty())
    {
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    if (CWarningDlg::CheckMessageInfo(
            tr("Format HDD"),
            tr("All data on the selected HDD will be erased. Are you sure you want to format selected HDD?"),
            this) != 1)
        return;
    if (!MayConfigure(tr("No privilege to format HDD.")))
        return;
    FormatSignalHDD();
}

void CNVRConfig::FormatSignalHDD()
{
    if (m_format.cursor >= m_format.disks.size())
        return FormatEnded();
    setEnabled(false);
    m_pUi->m_pHDDProgressBar->setValue(0);
    const int user = Login().Id();
    const int disk = m_format.disks[m_format.cursor];
    const tagNvrActions actions = m_actions;
    m_pRunner->Start<std::pair<int, unsigned int>>(
        [actions, user, disk](const tagBatchControl&)
        {
            const int handle = actions.formatDisk(user, disk);
            return std::make_pair(handle, handle < 0 ? actions.lastError() : 0u);
        },
        [this](std::pair<int, unsigned int> started) { FormatStarted(started.first, started.second); });
}

void CNVRConfig::FormatStarted(int handle, unsigned int error)
{
    m_format.handle = handle;
    m_format.unanswered = 0;
    if (handle >= 0)
        return m_pFormatTimer->start(m_nFormatPollMs);
    if (IsNoPrivilege(error))
    {
        // Every further disk would be refused alike: the run ends here.
        setEnabled(true);
        return Notice(WithName(tr("No privilege to format HDD.")), true);
    }
    m_format.failures << tr("Hard disk ") + QString::number(m_format.disks[m_format.cursor] + 1) +
                             QLatin1Char(' ');
    FormatNext();
}

void CNVRConfig::FormatOnTimer()
{
    const int handle = m_format.handle;
    const tagNvrActions actions = m_actions;
    struct tagPoll
    {
        bool answered = false;
        int disk = 0;
        int percent = 0;
        int state = 0;
    };
    m_pRunner->Start<tagPoll>(
        [actions, handle](const tagBatchControl&)
        {
            tagPoll poll;
            poll.answered = actions.formatProgress(handle, &poll.disk, &poll.percent, &poll.state);
            return poll;
        },
        [this](tagPoll poll) { FormatPolled(poll.answered, poll.percent, poll.state); });
}

void CNVRConfig::FormatPolled(bool answered, int percent, int state)
{
    const int disk = m_format.disks[m_format.cursor];
    const QString failure = tr("Hard disk ") + QString::number(disk + 1) + QLatin1Char(' ');
    if (!answered)
    {
        // A device that stops answering must not hold the dialog disabled for good.
        if (++m_format.unanswered < 60)
            return m_pFormatTimer->start(m_nFormatPollMs);
        m_actions.closeFormat(m_format.handle);
        m_format.failures << failure;
        m_format.failedDisks.push_back(disk);
        return FormatNext();
    }
    m_format.unanswered = 0;
    m_pUi->m_pLabelFormatHDDNo->setText(tr("Formatting HDD ") + QString::number(disk + 1));
    if (state == DEZ_FORMAT_RUNNING)
    {
        m_pUi->m_pHDDProgressBar->setValue(percent);
        return m_pFormatTimer->start(m_nFormatPollMs);
    }
    m_actions.closeFormat(m_format.handle);
    m_pUi->m_pHDDProgressBar->setValue(state == DEZ_FORMAT_DONE ? 100 : percent);
    if (state != DEZ_FORMAT_DONE)
    {
        m_format.failures << failure;
        m_format.failedDisks.push_back(disk);
    }
    FormatNext();
}

void CNVRConfig::FormatNext()
{
    ++m_format.cursor;
    FormatSignalHDD();
}

void CNVRConfig::FormatEnded()
{
    setEnabled(true);
    if (!m_format.failures.isEmpty())
    {
        UpdateHDDInfoAfterFormat(m_format.disks);
        MarkFailedFormats();
        const QString failed = m_format.failures.join(QString()) + tr(" HDD formatting failed!");
        Notice(WithName(failed), true);
        // The page keeps saying it: a passing notice is easily missed.
        m_pUi->m_pLabelFormatHDDNo->setText(failed);
        return;
    }
    else
    {
        m_pUi->m_pLabelFormatHDDNo->setText(tr("Format Completed"));
        if (CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?"),
                this) == 1)
            RebootNow();
        else
            UpdateHDDInfoAfterFormat(m_format.disks);
    }
    m_pUi->m_pLabelFormatHDDNo->clear();
}

void CNVRConfig::MarkFailedFormats()
{
    QTableWidget* table = m_pUi->m_pHDDTreeView;
    const int stateColumn = 4;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* number = table->item(row, 0);
        if (number == nullptr || std::find(m_format.failedDisks.begin(), m_format.failedDisks.end(),
                                           number->text().toInt() - 1) == m_format.failedDisks.end())
            continue;
        table->setItem(row, stateColumn, new QTableWidgetItem(tr("Format failed")));
    }
}

void CNVRConfig::UpdateHDDInfoAfterFormat(const std::vector<int>& disks)
{
    if (disks.empty())
        return;
    LoadRecords({&m_hdCfg.Copy()});
    ShowDeviceInfo_HDD();
}

// ---- saving -------------------------------------------------------------------------------------

void CNVRConfig::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return ClickSaveBtn();
    CBaseDialog::keyPressEvent(event);
}

void CNVRConfig::ClickSaveBtn()
{
    SaveChecked();
}

const CDeviceLogin& CNVRConfig::Login() const
{
    if (!m_pLogin)
        m_pLogin = std::make_unique<CDeviceLogin>(CDeviceLogin::OfNvr(m_iUserID));
    return *m_pLogin;
}

bool CNVRConfig::SaveChecked()
{
    if (!Login().IsPresent())
    {
        Notice(CDeviceLogin::AwayNotice(), false);
        return false;
    }
    if (!MayConfigure(tr("Save failed! Reason:No privilege.")) || !CheckRemoteRight() || !CheckValueValid())
        return false;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
    return true;
}

bool CNVRConfig::MayConfigure(const QString& refusal)
{
    if (m_actions.mayConfigure && m_actions.mayConfigure())
        return true;
    Notice(WithName(refusal), true);
    return false;
}

bool CNVRConfig::CheckRemoteRight()
{
    if (m_identity.loginUser.isEmpty())
        return true;
    if (m_userCfg.Copy().GetState() == CRecordCopy::State::NeverLoaded)
        LoadRecords({&m_userCfg.Copy()});
    for (const DEZ_USER_INFO_V30& user : m_userCfg.Working().users)
    {
        if (!IsAccount(user, m_identity.loginUser))
            continue;
        if (user.remoteRights[s_nRemoteParameterRight] == 1)
            return true;
        Notice(WithName(tr("Save failed! Reason:No privilege.")), true);
        return false;
    }
    return true;
}

bool CNVRConfig::CheckValueValid()
{
    // The refused field's page and tab come up.
    const std::optional<tagInvalidOnPage> invalid = m_pHost->FirstInvalid();
    if (!invalid)
        return true;
    Kit::ShowRefusal(invalid->field);
    emit SignalNotice(invalid->field.reason);
    return false;
}

void CNVRConfig::SetDeviceInfo()
{
    for (const int row : m_pHost->ListedIds())
        StoreFields(row);
}

void CNVRConfig::MarkScheduleWrites()
{
    std::vector<bool> inUse(size_t(s_nScheduleChannels), false);
    for (const qDizid::NvrChannels::tagIpChannel& channel :
         qDizid::NvrChannels::ChannelsInUse(m_ipChanCfg.Working()))
        inUse[size_t(channel.channel - 1)] = true;
    const int analog = m_deviceCfg.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    for (int index = 0; index < s_nScheduleChannels; ++index)
    {
        CRecordCopy& schedule = m_recordCfg[size_t(index)].Copy();
        if (!schedule.IsDirty())
            continue;
        if (inUse[size_t(index)] || index < analog)
            m_recordCfg[size_t(index)].Working().recordEnabled = 1;
        else
            schedule.Revert(); // a channel not in use keeps its schedule
    }
}

void CNVRConfig::SaveDeviceInfo()
{
    m_saveFailed.fill(false);
    MarkScheduleWrites();
    const DEZ_NETCFG_V30 netLoaded = m_netCfg.Loaded();
    const bool bindingChanged =
        qDizid::RemoteUserRules::BindingChanged(m_userCfg.Loaded(), m_userCfg.Working());
    const tagSaveReport report =
        m_pHost->Save(m_records, *m_pRunner, tr("Saving..."), Writer(), CRecordSet::OnFailure::GoOn).report;
    ApplySaveReport(report, netLoaded, bindingChanged);
    // A page shown without its own record is not saved, whatever else was.
    for (int row = General; row < PageCount; ++row)
    {
        const std::vector<CRecordCopy*> records = PageRecords(row);
        if (records.empty() || records.front()->CanWrite() || ReadFailureText(row).isEmpty())
            continue;
        const qDizid::NvrRules::SaveSlot slot =
            qDizid::NvrRules::SlotOfRecord(records.front()->Key().getCommand);
        if (slot != qDizid::NvrRules::SaveSlot::Count)
            m_saveFailed[size_t(slot)] = true;
    }
    // The links follow what the NVR holds: only a channel record written or left unchanged is that.
    if (IsPageLoaded(Channels) && m_ipChanCfg.Copy().CanWrite() && !m_ipChanCfg.Copy().IsDirty())
        RebindCameras();
}

void CNVRConfig::RebindCameras()
{
    CGroupModel* groups = Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
    if (m_identity.nvr.Empty() || groups == nullptr)
        return;
    using qDizid::NvrChannels::BindingStep;
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    std::vector<qDizid::NvrChannels::tagBoundCamera> cameras;
    try
    {
        const uint32_t nvrId = m_identity.nvr->GetData().LSH;
        for (int group = 0; group < groups->GroupCount(); ++group)
        {
            for (const CGroupModel::StreamHandle& stream : groups->GetStreams(group))
            {
                const Dizid::CHandle<Dizid::CChannel> channel = stream->GetChannel();
                if (channel.Empty())
                    continue;
                qDizid::NvrChannels::tagBoundCamera camera;
                camera.channelId = channel->GetLSH();
                camera.device = channel->GetHostDeviceData();
                camera.channelNo = channel->GetChannelNo();
                const Dizid::CHandle<Dizid::CNVR> linked = channel->GetNVR();
                camera.linked = !linked.Empty();
                if (camera.linked)
                    camera.linkedNvr = linked->GetData().LSH;
                channels.push_back(channel);
                cameras.push_back(camera);
            }
        }
        const std::vector<BindingStep> steps =
            qDizid::NvrChannels::BindingSteps(m_ipChanCfg.Working(), nvrId, cameras);
        for (size_t index = 0; index < steps.size(); ++index)
        {
            if (steps[index] == BindingStep::Link)
                channels[index]->SetNVR(m_identity.nvr);
            else if (steps[index] == BindingStep::Unlink)
                channels[index]->SetNVR(Dizid::CHandle<Dizid::CNVR>());
        }
    }
    catch (const Dizid::CHandleException&)
    {
        // The NVR or a camera went away meanwhile: the links stay as they are.
    }
}

void CNVRConfig::ApplySaveReport(const tagSaveReport& report, const DEZ_NETCFG_V30& netLoaded,
                                 bool bindingChanged)
{
    using qDizid::NvrRules::SaveSlot;
    m_bSaveTimedOut =
        !report.failed.empty() && report.notTried.empty() &&
        std::all_of(report.failed.begin(), report.failed.end(),
                    [](const tagRecordFailure& failure) { return failure.error == DEZ_ERR_TIMEOUT; });
    for (const tagRecordFailure& failure : report.failed)
    {
        const SaveSlot slot = qDizid::NvrRules::SlotOfRecord(failure.key.getCommand);
        if (slot != SaveSlot::Count)
            m_saveFailed[size_t(slot)] = true;
    }
    for (const tagRecordKey& key : report.notTried)
    {
        const SaveSlot slot = qDizid::NvrRules::SlotOfRecord(key.getCommand);
        if (slot != SaveSlot::Count)
            m_saveFailed[size_t(slot)] = true;
    }
    for (const tagRecordKey& key : report.written)
    {
        // The device applies a changed account binding only after a reboot.
        if (key.getCommand == DEZ_GET_USERCFG_V30 && bindingChanged)
            m_bNeedReboot = true;
        if (key.getCommand == DEZ_GET_NETCFG_V30 &&
            qDizid::NvrRules::NetworkNeedsReboot(m_deviceCfg.Working().devType, netLoaded,
                                                 m_netCfg.Working()))
            m_bNeedReboot = true;
    }
}

void CNVRConfig::CheckSaveState()
{
    const QString items = qDizid::NvrRules::FailedItemsText(m_saveFailed);
    if (!items.isEmpty() && m_bSaveTimedOut)
    {
        Notice(WithName(tr("did not answer in time and may have applied the change. Item:") + items), true);
        // What the device holds is unknown now: the pages read it again before anything is written.
        ForgetRecords();
    }
    else if (!items.isEmpty())
        Notice(WithName(tr("Save failed! Error item:") + items), true);
    else if (!m_bNeedReboot)
        Notice(QObject::tr("Save successful."), false);
    if (m_bNeedReboot)
        OfferReboot();
    m_bNeedReboot = false;
}

void CNVRConfig::OfferReboot()
{
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"),
            this) == 1)
        RebootNow();
}

CNVRConfig::tagActionOutcome CNVRConfig::RunAction(const QString& title,
                                                   const std::function<bool(int)>& action)
{
    tagActionOutcome outcome;
    const int user = Login().Id();
    if (user < 0)
    {
        // The NVR is away: the action is not tried.
        outcome.error = DEZ_ERR_USER_ID;
        Notice(CDeviceLogin::AwayNotice(), false);
        return outcome;
    }
    const std::function<unsigned int()> lastError = m_actions.lastError;
    // The SDK keeps the error on the calling thread: read it there.
    m_pRunner->Run(title,
                   [&outcome, &action, &lastError, user](const tagBatchControl&)
                   {
                       outcome.ok = action(user);
                       if (!outcome.ok)
                           outcome.error = lastError();
                   });
    return outcome;
}

void CNVRConfig::RebootNow()
{
    if (!MayConfigure(tr("No privilege to reboot NVR.")))
        return;
    const tagActionOutcome outcome = RunAction(tr("Rebooting..."), m_actions.reboot);
    if (!outcome.ok)
        return Notice(
            WithName(IsNoPrivilege(outcome.error) ? tr("No privilege to reboot NVR.") : tr("Reboot failed!")),
            true);
    Notice(QObject::tr("Reboot successful."), false);
    ForgetRecords();
}

void CNVRConfig::ForgetRecords()
{
    // What the pages hold is no longer known to be the device's: nothing is written until a
    // page reads its records again on its next visit.
    for (CRecordCopy* record : m_records.Records())
    {
        if (record->GetState() == CRecordCopy::State::Loaded)
            record->SetReadFailed(0);
    }
    m_pHost->MarkAllStale();
    m_pHost->ReloadPages(); // no page is marked changed now
}

void CNVRConfig::RebootDevice()
{
    if (CWarningDlg::CheckMessageInfo(tr("Reboot"), tr("Are you sure you want to reboot NVR?"), this) == 1)
        RebootNow();
}

void CNVRConfig::ResetDevice()
{
    if (AskWithSafeDefault(tr("Reset NVR"), tr("Are you sure you want to resume factory settings?"), this) !=
        1)
        return;
    if (!MayConfigure(tr("No privilege to resume factory settings!")))
        return;
    const tagActionOutcome outcome = RunAction(tr("Resetting..."), m_actions.reset);
    if (!outcome.ok)
        return Notice(WithName(IsNoPrivilege(outcome.error) ? tr("No privilege to resume factory settings!")
                                                            : tr("Resume factory default failed!")),
                      true);
    ForgetRecords();
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"),
            this) == 1)
        RebootNow();
}

void CNVRConfig::OnClose()
{
    SetDeviceInfo();
    if (m_records.IsDirty() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified settings?"),
                                      this) == 1 &&
        !SaveChecked())
        return; // the refused field is on show; the dialog stays open
    m_pFileThread->stop();
    m_pLogThread->stop();
    // A worker inside a device call ends with that call: the window keeps painting meanwhile.
    if (m_pFileThread->isRunning() || m_pLogThread->isRunning())
        CBusyCall::Run(this, tr("Please wait..."),
                       [this](const CBusyToken&)
                       {
                           m_pFileThread->wait();
                           m_pLogThread->wait();
                       });
    close();
}

void CNVRConfig::Notice(const QString& text, bool withEvent)
{
    emit SignalNotice(text);
    if (withEvent)
        qDizid::NoticeWithEvent(text, this);
    else
        qDizid::NoticeToast(text, this);
}

QString CNVRConfig::WithName(const QString& text) const
{
    return GetNVRName() + QLatin1Char(' ') + text;
}
