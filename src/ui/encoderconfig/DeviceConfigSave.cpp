// The save of the encoder configuration dialog: the checks before anything is written, the pages'
// controls into their records, the writes of the records that changed (off the UI thread, under
// the busy dialog) and the report, with the device's restart when a change needs one.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/DeviceText.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/PageHost.h"
#include "ui/encoderconfig/channels/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <cstring>
#include <set>

using namespace qDizid::EncoderConfig;
using namespace qDizid::EncoderSave;

namespace
{
constexpr int s_nSeparateCardsMode = 2;

// "Remote Parameter Settings" among a device account's remote rights.
constexpr int s_nSaveRemoteParameterRight = 3;

// Hidden by its own page (a device gate, a work mode), whichever page and tab are shown now: the
// page stacks hide the pages they do not show, and that hiding does not count.
bool HiddenOnItsPage(const QWidget* widget, const QWidget* form)
{
    for (const QWidget* at = widget; at != nullptr && at != form; at = at->parentWidget())
        if (at->isHidden() && qobject_cast<const QStackedWidget*>(at->parentWidget()) == nullptr)
            return true;
    return false;
}
} // namespace

bool CDeviceConfig::IsPageLoaded(int page) const
{
    return m_pHost->IsLoaded(page);
}

void CDeviceConfig::ClickSaveBtn()
{
    if (!m_login.IsPresent())
        return Notice(CDeviceLogin::AwayNotice(), true);
    if (!m_calls.loginName || !m_calls.loginName(UserId()))
        return Notice(tr("Save failed, Reason:User ID is error."), true);
    if (!MayConfigureDevice() || !HasRemoteParameterRight())
        return Notice(WithName(tr("Save failed, Reason:No privilege.")), true);
    if (!CheckValueValid())
        return;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

bool CDeviceConfig::HasRemoteParameterRight() const
{
    // An account the device does not list (its user table was not read) is left to the device.
    for (const DEZ_USER_INFO_V30& user : m_struUserCfg.Working().users)
    {
        const std::string name(user.name, strnlen(user.name, sizeof(user.name)));
        if (name == m_loginName)
            return user.remoteRights[s_nSaveRemoteParameterRight] == 1;
    }
    return true;
}

qDizid::tagDeviceConfigFields CDeviceConfig::CollectFields()
{
    qDizid::tagDeviceConfigFields fields;
    fields.networkLoaded = IsPageLoaded(PageNetwork);
    fields.deviceType = static_cast<uint16_t>(DeviceType());
    fields.rtspSupport = m_BasicCapability.SoftwareCapability.RtspSupport;
    fields.ipv6Login = IsIpv6Login();
    fields.rtspLoadResult = static_cast<int>(m_struRtspCfg.Copy().ReadError());
    QWidget* form = GetSetUpUiWidget();
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>())
    {
        fields.texts.insert(edit->objectName(), edit->text());
        if (HiddenOnItsPage(edit, form))
            fields.hidden.insert(edit->objectName());
    }
    return fields;
}

bool CDeviceConfig::CheckValueValid()
{
    // Page by page: the checks still made from the typed texts, then the page's field table.
    const qDizid::tagDeviceConfigFields fields = CollectFields();
    for (int page : qDizid::DeviceConfigCheckOrder())
    {
        if (!IsPageLoaded(page))
            continue;
        const qDizid::tagDeviceConfigRefusal refusal = qDizid::CheckDeviceConfigFields(fields, page);
        if (refusal.row != 0)
        {
            ShowRefusal(refusal);
            return false;
        }
        if (std::optional<tagInvalidField> invalid = m_pHost->MadePage(page)->Fields().FirstInvalid())
        {
            ShowPage(page);
            // The daylight-saving months are refused over their tab, as a notice.
            if (page == PageOther && invalid->widget == ui->m_pTabWidgetOther)
                ShowRefusal({15, QString(), invalid->reason, PageOther});
            else
                qDizid::ConfigKit::ShowRefusal(*invalid);
            return false;
        }
    }
    return true;
}

void CDeviceConfig::ShowRefusal(const qDizid::tagDeviceConfigRefusal& refusal)
{
    // The page first: a field on a page not shown cannot take the focus.
    ShowPage(refusal.page);
    if (refusal.field.isEmpty())
    {
        ui->m_pTabWidgetOther->setCurrentIndex(ui->m_pTabWidgetOther->count() - 1);
        return Notice(refusal.message, true);
    }
    if (refusal.page == PageNetwork)
        ui->tabWidget->setCurrentIndex(0);
    QWidget* field = Named(refusal.field);
    if (field == nullptr)
        return;
    field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.message, nullptr);
}

void CDeviceConfig::SetDeviceInfo()
{
    if (IsPageLoaded(PageException))
        SetDeviceInfo_Exception();
    if (IsPageLoaded(PageNetwork))
    {
        SetDeviceInfo_Network();
        SetDeviceInfo_NetworkX7MN();
    }
    if (IsPageLoaded(PageAlarm))
        SetDeviceInfo_Alarm();
    // The pages on field tables store through their rows.
    for (int page = 0; page < PageCount; ++page)
        if (IsPageLoaded(page))
            m_pHost->MadePage(page)->Fields().Store();
}

void CDeviceConfig::SetDeviceInfo_Alarm()
{
    StoreCurrentAlarmIn();
    StoreCurrentAlarmOut();
    if (m_AlarmAbility.supported)
        SetAuxAlarmSingle();
}

void CDeviceConfig::SetDeviceInfo_Exception()
{
    CollectExceptionAction(m_iCurExceptionType);
}

CDeviceConfig::tagSaveJudgement CDeviceConfig::JudgeBeforeWrite()
{
    // What a write decides besides the record is judged before the written copies become the
    // loaded ones.
    tagSaveJudgement judgement;
    for (CRecordCopy* record : m_records.Differing())
    {
        const unsigned int command = record->Key().setCommand;
        const tagSaveRecordRow* row = FindSaveRecordRow(command);
        if (row != nullptr &&
            IsRestartChange(row->reboot, record->WorkingBytes(), record->LoadedBytes(), record->Size()))
            judgement.restartChanges.push_back(record);
        if (CommitGroup(command) != 0)
        {
            const auto* loaded = static_cast<const unsigned char*>(record->LoadedBytes());
            judgement.groupLoaded.emplace_back(record,
                                               std::vector<unsigned char>(loaded, loaded + record->Size()));
        }
        if (command == DEZ_SET_ALARMINCFG_V30)
            JudgeAlarmInput(*record, judgement);
    }
    const DEZ_DEVICECFG_V40& device = m_struDeviceCfgV40.Working();
    judgement.storageModeChanged = m_struDeviceCfgV40.Copy().IsDirty() &&
                                   DEZ_StorageMode(device) != DEZ_StorageMode(m_struDeviceCfgV40.Loaded());
    judgement.networkReboot = IsPageLoaded(PageNetwork) && NetworkSaveNeedsReboot();
    judgement.workMode = NetworkWorkMode();
    return judgement;
}

void CDeviceConfig::JudgeAlarmInput(const CRecordCopy& record, tagSaveJudgement& judgement) const
{
    const auto& working = record.Working<DEZ_ALARMINCFG_V30>();
    const auto& loaded = record.Loaded<DEZ_ALARMINCFG_V30>();
    judgement.alarmTypeChanged = judgement.alarmTypeChanged || working.sensorType != loaded.sensorType;
    const QString name = Dizid::DeviceText::Show(working.name);
    if (working.size != 0 && name != Dizid::DeviceText::Show(loaded.name))
        judgement.alarmRenames.emplace_back(record.Key().channel, name);
}

void CDeviceConfig::SaveDeviceInfo()
{
    const tagSaveJudgement judgement = JudgeBeforeWrite();
    RecordWrite write = qDizid::ConfigKit::DeviceWriter(m_calls.records, m_login);
    if (judgement.workMode == s_nSeparateCardsMode)
    {
        // Each card's own settings live in the multi-card record; the single-card record is not
        // sent but is saved with it.
        write = [write](const tagRecordKey& key, const void* bytes, size_t size)
        {
            if (key.setCommand == DEZ_SET_NETCFG_V30)
                return tagCallResult{true, 0};
            return write(key, bytes, size);
        };
    }
    const tagSaveReport report =
        m_pRunner->Save(m_records, tr("Saving..."), write, CRecordSet::OnFailure::GoOn);
    const std::set<int> failedGroups = FailedGroups(report);
    KeepFailedGroupsPending(judgement, failedGroups);
    ApplyWriteResults(report, judgement, failedGroups);
    SettleChannelWrites(report);
    SaveHolidayTable();
    SendWpsConnect();
    // The list's changed marks follow the records as they now stand.
    m_pHost->ReloadPages();
}

std::set<int> CDeviceConfig::FailedGroups(const tagSaveReport& report)
{
    std::set<int> groups;
    for (const tagRecordFailure& failure : report.failed)
        groups.insert(CommitGroup(failure.key.setCommand));
    for (const tagRecordKey& key : report.notTried)
        groups.insert(CommitGroup(key.setCommand));
    groups.erase(0);
    return groups;
}

void CDeviceConfig::KeepFailedGroupsPending(const tagSaveJudgement& judgement,
                                            const std::set<int>& failedGroups)
{
    // The members written take their copy as loaded back, so the next save sends the group again.
    for (const auto& [record, loaded] : judgement.groupLoaded)
    {
        if (failedGroups.count(CommitGroup(record->Key().setCommand)) == 0)
            continue;
        const std::vector<unsigned char> working(static_cast<const unsigned char*>(record->WorkingBytes()),
                                                 static_cast<const unsigned char*>(record->WorkingBytes()) +
                                                     record->Size());
        record->SetLoaded(loaded.data(), loaded.size());
        std::memcpy(record->WorkingBytes(), working.data(), working.size());
    }
}

void CDeviceConfig::ApplyWriteResults(const tagSaveReport& report, const tagSaveJudgement& judgement,
                                      const std::set<int>& failedGroups)
{
    for (const tagRecordFailure& failure : report.failed)
        if (const tagSaveRecordRow* row = FindSaveRecordRow(failure.key.setCommand))
        {
            const int result = failure.error != 0 && !failure.notRead ? static_cast<int>(failure.error) : -1;
            m_iSaveStatus[row->slot] = result;
            if (failure.key.setCommand == DEZ_SET_DEVICECFG_V40 && judgement.storageModeChanged)
                m_iSaveStatus[SlotStorageMode] = result;
        }
    for (const tagRecordKey& key : report.notTried)
        if (const tagSaveRecordRow* row = FindSaveRecordRow(key.setCommand))
            m_iSaveStatus[row->slot] = -1;
    // Records that share an entry (the parts of one page) log it once per save.
    std::set<QString> logged;
    for (const tagRecordKey& key : report.written)
    {
        ApplyWrittenRecord(key, judgement);
        const tagSaveRecordRow* row = FindSaveRecordRow(key.setCommand);
        if (row == nullptr || failedGroups.count(CommitGroup(key.setCommand)) != 0)
            continue;
        const bool changeHolds =
            std::any_of(judgement.restartChanges.begin(), judgement.restartChanges.end(),
                        [&key](const CRecordCopy* record) { return record->Key().SameRecord(key); });
        ApplyRebootRule(*row, changeHolds);
        if (row->logType == 0 || !logged.insert(QString::fromLatin1(row->logText)).second)
            continue;
        if (m_calls.operationLog)
            m_calls.operationLog(UserId(), row->logType, QObject::tr(row->logText));
    }
    ApplyGroupRules(judgement, failedGroups);
}

void CDeviceConfig::ApplyWrittenRecord(const tagRecordKey& key, const tagSaveJudgement& judgement)
{
    if (key.setCommand == DEZ_SET_DEVICECFG_V40 && judgement.storageModeChanged)
        m_bNeedReboot = true;
    if (key.setCommand != DEZ_SET_ALARMINCFG_V30 || !m_calls.renameAlarmIn)
        return;
    // The device list follows a name only once the device holds it.
    for (const auto& [number, name] : judgement.alarmRenames)
        if (number == key.channel)
            m_calls.renameAlarmIn(UserId(), number, name);
}

void CDeviceConfig::ApplyGroupRules(const tagSaveJudgement& judgement, const std::set<int>& failedGroups)
{
    if (judgement.alarmTypeChanged && failedGroups.count(CommitGroup(DEZ_SET_ALARMINCFG_V30)) == 0)
        m_bNeedReboot = true;
    if (!IsPageLoaded(PageNetwork) || failedGroups.count(CommitGroup(DEZ_SET_NETCFG_V30)) != 0)
        return;
    m_bNeedReboot = m_bNeedReboot || judgement.networkReboot;
    if (judgement.workMode >= 0)
        m_iNetWorkModeLoaded = judgement.workMode;
}

void CDeviceConfig::ApplyRebootRule(const tagSaveRecordRow& row, bool changeHolds)
{
    switch (row.reboot)
    {
    case RebootRule::None:
        break;
    case RebootRule::NeedReboot:
        m_bNeedReboot = true;
        break;
    case RebootRule::NeedRebootUnlessRv:
        m_bNeedReboot = m_bNeedReboot || !m_bRV7700;
        break;
    case RebootRule::RtspPortChange:
    {
        const Dizid::NeedReboot& flags = m_BasicCapability.SoftwareCapability.NeedReboot;
        const bool flagsSent = m_BasicCapability.supported && flags.supported;
        m_bNeedReboot = m_bNeedReboot || (flagsSent ? flags.RtspPortChange : !m_bRV7700);
        break;
    }
    case RebootRule::AnalogEnableChange:
        m_bDeviceRebooting = m_bDeviceRebooting || changeHolds;
        break;
    case RebootRule::SerialWorkModeChange:
        m_bNeedReboot = m_bNeedReboot || changeHolds;
        break;
    case RebootRule::SnmpV30Support:
        m_bNeedReboot =
            m_bNeedReboot || Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportSNMPV30(
                                 DEZ_SupportBits2(m_struDeviceCfgV40.Working()));
        break;
    case RebootRule::DeviceRestarts:
        m_bDeviceRebooting = true;
        break;
    case RebootRule::MenuOutputCapability:
        m_bNeedReboot =
            m_bNeedReboot || m_BasicCapability.SoftwareCapability.NeedReboot.LocalMainVoutTypeChange;
        break;
    }
}

void CDeviceConfig::CheckSaveState()
{
    const QString items = FailedItemsText(m_iSaveStatus);
    QString question;
    if (items.isEmpty())
    {
        if (m_bNeedReboot)
            question =
                tr("Save successful. The parameters will take effect after rebooting device, reboot now?");
        else
            Notice(tr("Save successful."), false);
    }
    else
    {
        Notice(WithName(tr("Save failed! Error item:") + items), true);
        if (m_bNeedReboot)
            question = tr("The parameters will take effect after rebooting device, reboot now?");
    }
    const bool rebooting = m_bDeviceRebooting;
    const bool needReboot = m_bNeedReboot;
    m_iSaveStatus.fill(0);
    m_bNeedReboot = false;
    m_bDeviceRebooting = false;
    if (rebooting)
        Notice(tr("Save settings successful. Device is rebooting now..."), false);
    else if (needReboot)
        OfferReboot(question);
}

void CDeviceConfig::OfferReboot(const QString& question)
{
    if (CWarningDlg::CheckMessageInfo(tr("Information"), question, this) != 1)
        return;
    // The client's right is asked again: it may have been taken away while the question was open.
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    if (RunMaintenance(tr("Rebooting..."), m_calls.reboot).ok)
        Notice(tr("Reboot successful."), false);
    else
        Notice(WithName(tr("Reboot failed!")), true);
}

void CDeviceConfig::Notice(const QString& text, bool withEvent)
{
    emit SignalNotice(text);
    if (withEvent)
        qDizid::NoticeWithEvent(text, this);
    else
        qDizid::NoticeToast(text, this);
}

QString CDeviceConfig::GetDevName() const
{
    return m_calls.deviceName ? m_calls.deviceName(UserId()) : QString();
}

QString CDeviceConfig::WithName(const QString& text) const
{
    return GetDevName() + QLatin1Char(' ') + text;
}

bool CDeviceConfig::MayClose()
{
    SetDeviceInfo();
    if (!m_records.IsDirty())
        return true;
    // Edits that cannot be saved now (the device is away) are still the user's to throw away.
    const bool saveable = m_login.IsPresent() && m_calls.loginName && m_calls.loginName(UserId());
    if (!saveable || !MayConfigureDevice() || !HasRemoteParameterRight())
        return CWarningDlg::CheckMessageInfo(tr("Information"),
                                             tr("Do you want to exit the modified settings?"), this) == 1;
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified settings?"),
                                      this) != 1)
        return true;
    if (!CheckValueValid())
        return false;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
    return true;
}

void CDeviceConfig::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        ClickSaveBtn();
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
