// The save of the encoder configuration dialog: the checks before anything is written, the pages'
// controls into their records, the writes of the records that changed (off the UI thread, under
// the busy dialog) and the report, with the device's restart when a change needs one.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/AccountRights.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/PageHost.h"
#include "ui/encoderconfig/channels/DeviceText.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <cstring>
#include <set>
#include <vector>

using namespace qDizid::EncoderConfig;
using namespace qDizid::EncoderSave;
namespace Kit = qDizid::ConfigKit;

namespace
{
constexpr int s_nSeparateCardsMode = 2;
} // namespace

bool CDeviceConfig::IsPageLoaded(int page) const
{
    return m_pHost->IsLoaded(page);
}

void CDeviceConfig::ClickSaveBtn()
{
    SetResultLine(QString()); // the last action's result is not this one's
    if (!m_login.IsPresent())
        return Notice(CDeviceLogin::AwayNotice(), true);
    if (!m_calls.loginName || !m_calls.loginName(UserId()))
        return Notice(tr("Save failed, Reason:User ID is error."), true);
    if (!MayConfigureDevice() || !HasRemoteParameterRight())
        return Notice(WithName(tr("Save failed, Reason:No privilege.")), true);
    QString refusal;
    if (!CheckValueValid(&refusal))
        return ShowResult(tr("Not saved: %1").arg(refusal));
    SetDeviceInfo();
    // Nothing differs from what the device holds: nothing is sent, and the result says so.
    if (!IsDirty() && !m_bWpsConnectPending)
        return Notice(tr("Nothing to save: no setting was changed."), false);
    if (!MayRestartOnSave())
        return ShowResult(tr("Not saved: the save was cancelled."));
    SaveDeviceInfo();
    CheckSaveState();
}

bool CDeviceConfig::MayRestartOnSave()
{
    bool restarts = false;
    for (const CRecordCopy* record : m_records.Differing())
    {
        const tagSaveRecordRow* row = FindSaveRecordRow(record->Key().setCommand);
        if (row == nullptr)
            continue;
        restarts =
            restarts || row->reboot == RebootRule::DeviceRestarts ||
            (row->reboot == RebootRule::AnalogEnableChange &&
             IsRestartChange(row->reboot, record->WorkingBytes(), record->LoadedBytes(), record->Size()));
    }
    return !restarts ||
           CWarningDlg::AskDestructive(
               tr("Information"),
               tr("The device restarts to take these settings. Do you want to save them now?"), this) == 1;
}

bool CDeviceConfig::HasRemoteParameterRight() const
{
    return Kit::HasRemoteRight(LoginAccount(), Kit::s_nRemoteParameterRight);
}

bool CDeviceConfig::HasRemoteRebootRight() const
{
    return Kit::HasRemoteRight(LoginAccount(), Kit::s_nRemoteRebootRight);
}

const DEZ_USER_INFO_V30* CDeviceConfig::LoginAccount() const
{
    // The rights the device holds, not those edited on the Users page and not saved yet.
    return Kit::FindAccount(m_struUserCfg.Loaded(), QByteArray::fromStdString(m_loginName));
}

QString CDeviceConfig::ReadOnlyReason() const
{
    if (!MayConfigureDevice())
        return WithName(tr("Read only: this user has no right to configure the device."));
    if (!HasRemoteParameterRight())
        return WithName(tr("Read only: the device account %1 may not change parameters.")
                            .arg(QString::fromStdString(m_loginName)));
    return QString();
}

void CDeviceConfig::ShowPageReadOnly(int page)
{
    OfferKeysByRights();
    const QString reason = ReadOnlyReason();
    CConfigPage* shown = m_pHost->MadePage(page);
    if (reason.isEmpty() || shown == nullptr)
        return;
    Kit::DisableFields(*shown);
    m_pResultLabel->setText(reason);
    m_pResultLabel->setVisible(true);
}

bool CDeviceConfig::RebootMayBeOffered(const QString& done)
{
    if (HasRemoteRebootRight())
        return true;
    Notice(done + QLatin1Char(' ') + WithName(Kit::RebootNotOffered(QString::fromStdString(m_loginName))),
           false);
    return false;
}

void CDeviceConfig::OfferKeysByRights()
{
    // An upgrade holds the keys until it ends, and gives them back as they were.
    if (!m_upgradeLocked.empty())
        return;
    // Saving and importing take the parameter right, rebooting and resetting the reboot right,
    // all of them the client's right to configure the device; importing and exporting the
    // client's right to move configuration files too.
    const QString readOnly = ReadOnlyReason();
    const QString reboot =
        MayConfigureDevice()
            ? Kit::KeyRefusals(true, LoginAccount(), QString::fromStdString(m_loginName), GetDevName()).reboot
            : readOnly;
    const bool mayTransfer = m_calls.mayTransferConfig && m_calls.mayTransferConfig();
    Kit::OfferKey(ui->m_pSaveBtn, readOnly);
    Kit::OfferKey(ui->m_pImportCfgBtn, !readOnly.isEmpty() || mayTransfer
                                           ? readOnly
                                           : tr("No Import Configuration File privilege."));
    Kit::OfferKey(ui->m_pExportCfgBtn,
                  mayTransfer ? QString() : tr("No Export Configuration File privilege."));
    Kit::OfferKey(ui->m_pRebootBtn, reboot);
    Kit::OfferKey(ui->m_pDefaultBtn, reboot);
    // The HDD page's keys open dialogs that change what Save writes: held down while the account
    // may not change parameters, whatever the page enables them by.
    for (QAbstractButton* key :
         std::initializer_list<QAbstractButton*>{ui->m_pNFSBtn, ui->m_pSATASASConfigBtn, ui->m_pHDDGroupBtn,
                                                 ui->m_pQuotaBtn, ui->m_pDrawFrameBtn, ui->m_pHDDModBtn})
        Kit::HoldKey(key, readOnly);
}

bool CDeviceConfig::CheckValueValid(QString* reason)
{
    // Page by page, each through its field table.
    for (int page : qDizid::DeviceConfigCheckOrder())
    {
        if (!IsPageLoaded(page))
            continue;
        if (std::optional<tagInvalidField> invalid = m_pHost->MadePage(page)->Fields().FirstInvalid())
        {
            ShowPage(page);
            if (reason != nullptr)
                *reason = invalid->reason;
            // The daylight-saving months are refused over their tab, as a notice.
            if (page == PageOther && invalid->widget == ui->m_pTabWidgetOther)
                ShowDaylightSavingRefusal(invalid->reason);
            else
                qDizid::ConfigKit::ShowRefusal(*invalid);
            return false;
        }
    }
    return true;
}

void CDeviceConfig::ShowDaylightSavingRefusal(const QString& reason)
{
    // The months have no field of their own: their tab (the last) and a notice.
    ui->m_pTabWidgetOther->setCurrentIndex(ui->m_pTabWidgetOther->count() - 1);
    Notice(reason, true);
}

void CDeviceConfig::SetDeviceInfo()
{
    // The pages on field tables store through their rows.
    for (int page = 0; page < PageCount; ++page)
        if (IsPageLoaded(page))
            m_pHost->MadePage(page)->Fields().Store();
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
    // A bonding record this client sends always carries its "written by a client" byte; one left
    // as read is not sent at all.
    if (m_struNetBonding.Copy().IsDirty())
        m_struNetBonding.Working().flag = 1;
    WriteDifferingRecords(JudgeBeforeWrite());
    SaveHolidayTable();
    SendWpsConnect();
    // The list's changed marks follow the records as they now stand.
    m_pHost->ReloadPages();
}

void CDeviceConfig::WriteDifferingRecords(const tagSaveJudgement& judgement)
{
    m_savedItems.clear();
    m_failureCodes.clear();
    m_bSaveUnanswered = false;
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
            NoteSaveFailure(*row, result);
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
        const QString saved = QObject::tr(row->logText);
        if (!m_savedItems.contains(saved))
            m_savedItems << saved;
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
        {
            question =
                tr("Save successful. The parameters will take effect after rebooting device, reboot now?");
            SetResultLine(tr("Save successful.")); // stays when the reboot is declined
        }
        else
            Notice(tr("Save successful."), false);
    }
    else
    {
        Notice(WithName(tr("Save failed! Error item:") + QLatin1Char(' ') + FailedItemsList(m_iSaveStatus) +
                        QLatin1Char('.')) +
                   SaveOutcomeText(),
               true);
        if (m_bNeedReboot)
            question = tr("The parameters will take effect after rebooting device, reboot now?");
    }
    const bool rebooting = m_bDeviceRebooting;
    const bool needReboot = m_bNeedReboot;
    m_iSaveStatus.fill(0);
    m_bNeedReboot = false;
    m_bDeviceRebooting = false;
    if (rebooting)
    {
        Notice(tr("Save settings successful. Device is rebooting now..."), false);
        ForgetRecords();
    }
    else if (needReboot)
        OfferReboot(question, m_pResultLabel->text());
}

void CDeviceConfig::OfferReboot(const QString& question, const QString& done)
{
    if (!RebootMayBeOffered(done))
        return;
    if (CWarningDlg::AskDestructive(tr("Information"), question, this) != 1)
        return;
    // The client's right is asked again: it may have been taken away while the question was open.
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    RebootNow(tr("Reboot failed!"));
}

void CDeviceConfig::NoteSaveFailure(const tagSaveRecordRow& row, int error)
{
    if (error == DEZ_ERR_TIMEOUT)
        m_bSaveUnanswered = true;
    // A time-out is said once, by the sentence that it may have applied all the same.
    if (error <= 0 || error == DEZ_ERR_TIMEOUT)
        return;
    // The device's reason by name: a bare error number tells an installer nothing.
    // A record without a log text (FTP, SNMP ...) is named by its report item.
    const QString name =
        row.logText != nullptr ? QObject::tr(row.logText) : qDizid::EncoderSave::SlotItemName(row.slot);
    const QString line = name + QStringLiteral(": ") +
                         Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetDeviceRefusal(unsigned(error));
    if (!m_failureCodes.contains(line))
        m_failureCodes << line;
}

QString CDeviceConfig::SaveOutcomeText() const
{
    QString text;
    if (!m_savedItems.isEmpty())
        text += QLatin1Char(' ') + tr("Saved: %1.").arg(m_savedItems.join(QStringLiteral(", ")));
    for (const QString& failure : m_failureCodes)
        text += QLatin1Char(' ') + failure;
    // The write may have reached the device while its answer did not reach us.
    if (m_bSaveUnanswered)
        text += QLatin1Char(' ') +
                tr("The device did not answer in time: it may have applied these settings all the same.");
    return text;
}

void CDeviceConfig::ShowResult(const QString& text)
{
    // A save that wrote nothing: refused at a field, or cancelled.
    m_pResult->Failed(text, false);
}

void CDeviceConfig::SetResultLine(const QString& text)
{
    // A line cleared for a new action takes the last result back from the status line too.
    m_pResult->Line(text);
}

void CDeviceConfig::Notice(const QString& text, bool withEvent)
{
    emit SignalNotice(text);
    m_pResult->Notice(text, withEvent);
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
    if (!IsDirty())
        return true;
    // Edits that cannot be saved now (the device is away) are still the user's to throw away.
    const bool saveable = m_login.IsPresent() && m_calls.loginName && m_calls.loginName(UserId());
    if (!saveable || !MayConfigureDevice() || !HasRemoteParameterRight())
        return CWarningDlg::AskDestructive(tr("Information"),
                                           tr("Do you want to exit the modified settings?"), this) == 1;
    switch (CWarningDlg::AskSaveDiscardStay(tr("Information"),
                                            tr("Do you want to save the modified settings?"), this))
    {
    case CWarningDlg::CloseAnswer::Stay:
        return false; // back to the dialog with the edits
    case CWarningDlg::CloseAnswer::Discard:
        return true;
    case CWarningDlg::CloseAnswer::Save:
        break;
    }
    if (!CheckValueValid())
        return false;
    SetDeviceInfo();
    if (!MayRestartOnSave())
        return false;
    SaveDeviceInfo();
    // What failed stays in the dialog, still edited, with the failure said.
    const bool saved = FailedItemsText(m_iSaveStatus).isEmpty();
    CheckSaveState();
    return saved;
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
