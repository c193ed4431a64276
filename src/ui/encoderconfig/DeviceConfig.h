// The configuration dialog of one logged-in encoding device (a DVR, NVR or video server): fifteen
// pages in a list, of which it shows those the device offers, each filled from what the device
// reports.  A page is built from its own form, gated and loaded when it is first shown (the kit's
// page host); a page never shown has no edits.  Save writes the records of the loaded pages that
// changed; page actions not built yet keep their buttons disabled.
//
// Construction calls no device and builds the page list and its buttons only.  ShowDeviceInfo() runs the
// first load under the busy dialog (Cancel ends it; the dialog is then not shown), gates the page list and
// fills the Status page, whose network flow tests run until the dialog closes.  Every device read runs off
// the UI thread; stopping a flow test waits only for its callback.
#pragma once

#include "ui/configkit/DeviceLogin.h"
#include "ui/configkit/DeviceResult.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordSet.h"
#include "ui/encoderconfig/EncoderDeviceCalls.h"
#include "ui/encoderconfig/EncoderDiskTexts.h"
#include "ui/encoderconfig/EncoderGates.h"
#include "ui/encoderconfig/EncoderNetworkGates.h"
#include "ui/encoderconfig/NetworkServiceCalls.h"
#include "ui/encoderconfig/logic/DeviceConfigCheck.h"
#include "ui/encoderconfig/logic/DiskFormatRun.h"
#include "ui/encoderconfig/logic/NetworkServiceOpeners.h"
#include "ui/encoderconfig/logic/SaveRecordTable.h"
#include "ui/encoderconfig/search/RemoteSnapshotSearchThread.h"
#include "ui/netdialogs/NetAdvanceInfo.h"
#include "ui/remotedevice/RemoteFileSearchThread.h"
#include "ui/remotedevice/RemoteLogSearchThread.h"
#include "ui/timewidgets/schedule/ScheduleTemplateMatcher.h"
#include "ui/widgets/controls/Progress.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace DizidUiForMac
{
struct tagDeviceConfigForms;
}
class CCallRunner;
class CConfigPage;
class CFieldTable;
class CPageHost;
class CPicturePlayWnd;
class CTableView;
class CTreeViewItem;
class CRemotePlayWnd;
namespace Dizid
{
class CPlaybackPicture;
}
namespace qDizid::EncoderConfig
{
class CRowRoom;
}
class CHolidayTempModel;
class CRemoteUser;
class QItemSelection;
class QModelIndex;
class ScheduleWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QKeyEvent;
class QTimer;
class QItemSelection;
class QModelIndex;
class QListWidgetItem;

class CDeviceConfig : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CDeviceConfig(int userID, QWidget* parent = nullptr,
                           tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device());
    ~CDeviceConfig() override;

    // The first load, the page gates and the Status page.  False when the device parameters
    // cannot be read, the device manager does not know the log-in or the load was cancelled.
    bool ShowDeviceInfo();
    // Why ShowDeviceInfo failed, for the operator (empty after a cancel or a success).
    QString OpenFailure() const { return m_strOpenFailure; }

    // The device's type as read by the first load (0 before).
    int DeviceType() const;
    // Some loaded record was edited (what closing asks about and a save would write).
    bool IsDirty() const { return m_records.IsDirty() || HolidaysChanged(); }
    // The resource figures as shown: value / 1024 Mbps with two decimals.
    static QString UsageText(uint32_t value);

    // The interval between two progress queries of a disk format (tests shorten it).
    void SetFormatPollMilliseconds(int milliseconds) { m_nFormatPollMs = milliseconds; }

public slots:
    void ClickDeviceConfigSlot(int row);
    // Each shows its page, built and loaded at its first showing; false while its load was
    // cancelled (the next showing loads again).
    bool ChangePagetoGeneral();
    bool ChangePagetoUser();
    bool ChangePagetoException();
    bool ChangePagetoChannel();
    bool ChangePagetoResourceUsage();
    void UpdateResourceUsage();
    void SetExceptionAlarmOutState();
    void OnEnableDSTChecked(int state);
    void StopNetworkFlowTest();
    void OnClose();
    // Network page
    bool ChangePagetoNetwork();
    void OnSlotNewWorkModeChanged(int mode);
    void SetCard2Hide(bool show);
    void WidenToNetworkPage();
    // The dialog grows by what its page stack lacks of the shown page's least height: a result
    // line, or a page's not-read line, never squeezes the page's rows.
    void GrowToShownPage();
    // Grows the dialog by what the stack lacks of the page's least size along one direction, and
    // keeps that as the dialog's least size there.
    void GrowStackToPage(const QWidget* page, const QWidget* stack, Qt::Orientation along);
    // Alarm page
    bool ChangePagetoAlarm();
    // HDD page
    bool ChangePagetoHDD();
    bool GetDeviceConfig_HDD();
    void ShowHDDStorageMode();
    // The storage mode as a row of the page's field table, while the device offers a mode.
    void AddHddRows(CConfigPage* page);
    bool StorageModeOffered() const;
    void ShowDeviceInfo_HDD();
    void OnShowStorageMode(int iIndex);
    // Holiday page
    bool ChangePagetoHoliday();
    // The holiday editor on a row's Edit cell.
    void OnSlotClickAction(const QModelIndex& index);
    // Zero channel page
    bool ChangePagetoZeroChannel();
    bool GetDeviceConfig_Zero();
    // The page's fields as rows of its field table: loaded, stored and marked changed by them.
    void AddZeroRows(CConfigPage* page);

    // Saving: the checks before anything is written, the controls into the records, the writes
    // of what changed and the report.
    void ClickSaveBtn();
    // false with the refusal shown at its field; reason, when given, takes its text.
    bool CheckValueValid(QString* reason = nullptr);
    void SetDeviceInfo();
    void SaveDeviceInfo();
    void CheckSaveState();
    // HDD page actions and disk formatting.
    void ModifyHDD();
    void ShowHDDGroupDlg();
    void OnQuotaBtnClick();
    void OnShowDrawFrameQuota();
    void NFSConfig();
    void OnESATAminiSASConfig();
    void OnRaidConfigBtnClick();
    // The user clicked the RAID box (checked: what it shows now).
    void OnRaidEnabled(bool checked);
    void OnDeleteHDD();
    void EnableHDDButton(const QModelIndex& index);
    void FormatHDD();
    void FormatOnTimer();
    // Alarm page actions.
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void SetAlarmInState();
    void ShowAlarmInActionDlg();
    void OnAlarmState();
    void OnActionSet();
    void OnBtnEditTempAlarm();
    // ATM page actions and the setters of the Other and ATM pages.
    void OnATMTypeChanged(const QString& strType);
    void OnClickPacketSet();
    void OnClickTransactionSet();
    void OnClickChannelSet();
    // User page: the actions on the working user table.
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked(const QModelIndex& index);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    // Device actions that act at once.
    void RebootDevice();
    void ResetDevice();
    void UpgradeDevice();
    void UpdateOnTimer();
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();
    void OnRemoteControlSet();
    // The Log page: the minor types of the main type chosen.
    void MainTypeChange();
    // Files page
    bool ChangePagetoFiles();
    bool GetDeviceConfig_Files();
    void ShowDeviceInfo_File();
    // Log page
    bool ChangePagetoLog();
    bool GetDeviceConfig_Log();
    void ShowDeviceInfo_Log();
    // Other page: serial ports and daylight-saving time
    bool ChangePagetoOther();
    bool GetDeviceConfig_Other();
    void ShowDeviceInfo_Other();
    // The page's fields as rows of its field table; the serial rows follow the port chosen.
    void AddOtherRows(CConfigPage* page);
    void ShowRS232Info(int iCOM);
    void COMChange();
    void COMWorkModeChange();
    // ATM page
    bool ChangePagetoATM();
    bool GetDeviceConfig_ATM();
    void ShowDeviceInfo_ATM();
    void OnSetATMEnable();
    void OnInputModeChanged(int iIndex);
    void SetATMType(int iIndex);
    // The page's fields as rows of its field table: with ATM input off only its switch is stored.
    void AddAtmRows(CConfigPage* page);
    // Channels page actions and the zero channel's window order
    void SlotAnalogSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void SetAnalogChannel();
    void SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void AddIPC();
    void ModifyIPC();
    void DeleteIPC();
    void OnShowIPCConfig();
    void OnShowIPCPasswordCfg();
    void OnRefreshCamera();
    void OnShowCustomProCfg();
    void ZeroChannelSet();

    // The Network page's service buttons (DeviceConfigServices.cpp).
    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();
    void ShowEmailSettingsDlg();
    void ShowPPPOESettingsDlg();
    void ShowWifiSettingsDlg();
    void OnShowFtpSettingsDlg();
    void OnShowSnmpSettingsDlg();
    void OnShowUPnPSettingsDlg();
    void OnShowBonjourDlg();
    void OnShowQosDlg();
    void OnShowSocksDlg();
    void OnShowHTTPSDlg();

public:
    // The service dialogs' own device calls (stand-ins in tests); before the first dialog opens.
    void SetServiceCalls(tagNetworkServiceCalls calls);

signals:
    // Every notice the dialog shows, as shown (for those who follow the dialog, and tests).
    void SignalNotice(const QString& text);
    // The device came back (restarted or logged in again) and the page on show was read again.
    void SignalReadAgain();

protected:
    void customEvent(QEvent* event) override;
    // Return, Enter and Select save.
    void keyPressEvent(QKeyEvent* event) override;
    // The window manager's close goes the way of the close key.
    void closeEvent(QCloseEvent* event) override;
    // A page made before the dialog showed gets its room now.
    void showEvent(QShowEvent* event) override;
    // A line that appears under or on the page on show grows the dialog (GrowToShownPage).
    bool event(QEvent* event) override;

private:
    struct tagFirstLoad;

    void PaintPageBackground();
    // The page host over the form's list and stack; its rows keep the list's titles and icons.
    void SetUpPages();
    struct tagPageForm;
    static const tagPageForm& PageForm(int page);
    CConfigPage* MakePage(int page, QWidget* parent);
    void KeepButtonsLastInTabChain(QWidget* made);
    // The pages' own controls and actions, run when their page is made.
    void InitialStatusControls();
    void InitialGeneralControls();
    void InitialUserControls();
    void InitialExceptionControls();
    void InitialExceptionActions();
    void InitialResourceControls();
    // The page's first load; false when the user cancelled it.
    bool LoadPage(int page);
    bool LoadHolidayPage();
    void MakeHolidayModel();
    void ShowHddPage();
    void StartResourceUsage();
    // The page as made, nullptr before its first showing.
    QWidget* PageWidget(int page) const;
    bool ShowPage(int page);
    static void DisableButtons(QWidget* root);
    void InitialMembers();
    bool GetFirstDeviceConfig();
    void ApplyFirstLoad(tagFirstLoad& load);
    qDizid::EncoderConfig::tagGateInput GateInput() const;
    void ApplyGates(const qDizid::EncoderConfig::tagGates& gates);
    // The gates of one page, when it is made (or made before the gates were known).
    void ApplyPageGates(int page, QWidget* widget);
    // Hides, shows and disables the widgets of these names under root (the form and its made pages).
    static void ApplyNamesUnder(QWidget* root, const std::set<QString>& hidden,
                                const std::set<QString>& shown, const std::set<QString>& disabled);
    void ApplyNames(const std::set<QString>& hidden, const std::set<QString>& shown,
                    const std::set<QString>& disabled);
    QWidget* Named(const QString& name);

    // Reads a page's records under the busy dialog; false when the user cancelled or the device
    // did not answer or refused a read: the page then says which read failed, offers nothing to
    // edit and reads again at its next showing.  Records the device does not keep are named on
    // the page.
    bool LoadPageRecords(QWidget* page, std::vector<CRecordCopy*> records);
    // Shows (or clears) the page's read failures; true when the page counts as read.
    bool ShowReadFailures(QWidget* page, const tagLoadReport& report);
    // The device restarted or logged in again: nothing read before is known to be the device's.
    // No record read then is written; every page reads again before it shows, the one on show
    // at once.  keepEdits keeps the records the user changed as edited (the next Save writes
    // them) and reads every other one again.
    void ForgetRecords(bool keepEdits = false);
    // The device restarts after the dialog's own reboot or import: it is read again once it
    // answers after the restart (OnDeviceBack), not while it goes down.  dropEdits: what the
    // device holds then is not what the edits were made on (an import).
    void AwaitRestart(bool dropEdits);
    void OnDeviceBack();
    // The records of a page read without those whose edits were kept through a return.
    std::vector<CRecordCopy*> WithoutKeptEdits(std::vector<CRecordCopy*> records) const;
    bool GetDeviceConfig_General();
    void ShowDeviceInfo_General();
    void ShowMenuOutputMode();
    // The General page's fields as rows of its field table; the controls the device offers.
    void AddGeneralRows(CConfigPage* page);
    bool HasIpcPlug() const;
    bool HasMenuOutputChoice() const;
    // Where a named byte of the device parameters lies (DEZ_PlugAndPlay, DEZ_StorageMode).
    static size_t DeviceByteOffset(uint8_t& (*byte)(DEZ_DEVICECFG_V40&));
    void ShowDeviceInfo_User();
    void AddUserRow(int entry, int priority);
    void SetUserRowTexts(int row, int entry, int priority);
    // The level the table shows for an entry (a guest-account device shows its fixed levels).
    int ShownUserPriority(int entry) const;
    void InitialUserActions();
    // The first entry of this name, compared in the device codec; -1 when none.
    int FindUserEntry(const QString& name) const;
    QModelIndex CurrentUserNameCell() const;
    void PrepareUserDialog(CRemoteUser& dialog, int mode, int entry);
    bool GetDeviceConfig_Channel();
    void ShowDeviceInfo_Channel();
    void AddChannelRecords(CConfigPage* page);
    void AddUserRecords(CConfigPage* page);
    // The Holiday page's table (kept by its model) differs from the device's.
    bool HolidaysChanged() const;
    // A list or dialog of a page without fields changed its records: its list entry follows.
    void MarkPageChanged(int page);
    bool GetDeviceConfig_Exception();
    void ShowDeviceInfo_Exception();
    void AddExceptionRows(CConfigPage* page);
    std::vector<tagField> ExceptionRows(int type);
    tagField ExceptionOutputsRow(int type);
    void AddAlarmOutRow(const QString& name, int flag);

    void ShowDeviceInfo_Status();
    void ShowStatusRates();
    static void FlowTestCallback(int handle, tagDEZ_FLOW_INFO* info, void* user);
    static void FlowTestCallback2(int handle, tagDEZ_FLOW_INFO* info, void* user);
    void WipePasswords();
    void StopFlowTests(int first, int second) const;

    // Network page
    void InitialNetworkControls();
    qDizid::EncoderConfig::tagNetworkInput NetworkInput() const;
    bool GetDeviceConfig_Network();
    void ShowDeviceInfo_Network();
    void ShowWorkModeView(int mode);
    void ShowBondedCard(int mode);
    void ShowSeparateCards();
    bool IsIpv6Login() const;
    // The page's fields as rows of its field table (DeviceConfigNetworkRows.cpp).
    void AddNetworkRows(CConfigPage* page);
    void AddNetworkAddressRows(CFieldTable& fields);
    void AddNetworkServiceRows(CFieldTable& fields);
    void AddNetworkCardRows(CFieldTable& fields);
    void SelectLoadedWorkMode();
    void StoreWorkMode();
    // The work mode `mode` has a second card: only then are its fields shown, loaded, checked
    // and stored.
    bool SecondCardIn(int mode) const;
    // The work mode chosen shows the second card's column: its fields are checked and stored.
    bool SecondCardShown() const;
    // A device of several cards whose work mode is not offered: its first card's address fields
    // store nowhere.
    bool AddressHasNoRecord() const;
    // Saving the Network page.
    bool IsMultiCardDevice() const;
    void ForgetOtherModeEdits(int mode);
    // The work mode a save writes; -1 on a device with one card.
    int NetworkWorkMode() const;
    bool NetworkSaveNeedsReboot() const;

    void InitialZeroControls();

    // HDD page
    void AddDiskRecords();
    void InitialDiskControls();
    qDizid::EncoderConfig::tagStorageInput StorageInput() const;
    bool ESataPorts() const;
    std::vector<int> QuotaChannels() const;
    void ShowDiskTable();
    void HideStorageModeFrame();
    void ShowWorkStateDisks();
    void InitialDiskActions();
    void InitialFormatTimer();
    // The upgrade file box, the configuration file buttons and the remote control's opener.
    void InitialMaintenanceFiles();
    void InitialUpgradeFile();
    // A configuration file chosen in the client's folder for it; empty when none was chosen.
    QString ChooseConfigFile(bool save, const QString& title, const QString& filter);
    // Alarm page actions.
    void InitialAlarmActions();
    void InitialAtmActions();
    void EnableAlarmActions();
    // Whether the device has any holiday enabled (asked now; false when it does not answer).
    bool AnyHolidayEnabled();
    std::unique_ptr<ScheduleWidget> NewAlarmScheduleEditor(int mode, bool holiday);
    // Runs the schedule editor over the days and holiday of a record; false when cancelled.
    bool EditAlarmSchedule(DEZ_SCHEDTIME (&days)[7][8], DEZ_SCHEDTIME (&holiday)[8], QComboBox* box);
    void CopyAlarmOutputs(DEZ_ALARMOUTCFG_V30 (&outputs)[32 + DEZ_MAX_IP_ALARMOUT]) const;
    // The older IP-channel record, read now; false when the device did not give it.
    bool ReadOlderIpChannels(tagDEZ_IPPARACFG_V31& record);
    void EnableDiskActions();
    const tagDEZ_IPPARACFG_V40* IpChannelsForDialogs() const;
    // The RAID box shows the mode the device holds, whatever was answered.
    void ShowDeviceRaidMode();
    // Disk formatting, one disk after another.
    void FormatSignalHDD();
    void ApplyFormatTick(const qDizid::EncoderFormat::tagFormatTick& tick);
    void FormatEnded();
    void OfferRebootAfterFormat();
    // Reads the disk record again; the formatted disks (by number) keep the page's groups.
    void UpdateHDDInfoAfterFormat(const std::vector<int>& numbers);
    static int DiskEntryByNumber(const DEZ_HDCFG& disks, int number);
    void CloseFormatHandle();

    // Alarm page
    void AddAlarmRecords();
    void InitialAlarmControls();
    bool GetDeviceConfig_Alarm();
    void ShowDeviceInfo_Alarm();
    void FillAlarmLists();
    void EnableAlarmSlotFields();
    void FillWirelessAlarms();
    bool AuxAlarmsDeclared() const;
    // The shown input's and output's controls into their working records.
    void AddAlarmRows(CConfigPage* page);
    std::vector<tagField> AlarmInRows(int slot);
    std::vector<tagField> AlarmOutRows(int slot);
    // shown: the auxiliary kind, or 4 + the wireless alarm.
    std::vector<tagField> AuxAlarmRows(int shown);
    // Where an alarm slot is: the device itself, or its IP device's address.
    QString AlarmSlotSource(int slot, bool input) const;
    // The first auxiliary entry of a kind; nullptr when the device reports none.
    static DEZ_AUX_ALARM_ENTRY* AuxEntryOfKind(tagVLKIPC_AUX_ALARMCFG& record, int kind);
    // The input, output and auxiliary alarm the page shows (-1: none).
    int CurrentAlarmIn() const;
    int CurrentAlarmOut() const;
    int CurrentAuxKind() const;
    int CurrentAuxWireless() const;
    // Where an alarm input or output is: the device itself, or the address of its IP device.
    QString AlarmSourceText(int ipDeviceId, bool own) const;
    QString AlarmScheduleText(const DEZ_SCHEDTIME (&days)[7][8], const tagDEZ_HOLIDAY_HANDLE& holiday,
                              bool input);
    // Whether the alarm schedules are named with their holiday row, as the schedule editor
    // shows them: once any holiday of the table is on.
    void FollowHolidays(const tagDEZ_HOLIDAY_PARAM_CFG& table);

    struct tagMaintenanceOutcome
    {
        bool ok = false;
        unsigned int error = 0;
    };
    tagMaintenanceOutcome RunMaintenance(const QString& title, const std::function<bool(int)>& action);
    // Reboots the device (the caller asked and checked the right); failed: the text of a refusal
    // that is not for the right.
    void RebootNow(const QString& failed);
    // A restart command that timed out is awaited as a restart, said so (true); dropEdits as at
    // AwaitRestart.  False for any other outcome.
    bool AwaitUnansweredRestart(const tagMaintenanceOutcome& outcome, bool dropEdits);
    static QString UnansweredRestartText();
    bool MayConfigureDevice() const;
    bool IsUpgrading() const;
    void LockForUpgrade(bool locked);
    void ShowUpgradeState(int state, int progress);
    void EndUpgrade();
    // What closing asks about unsaved changes; false keeps the dialog open.
    bool MayClose();
    // Closes without a question: the device restarts and leaves nothing to save.
    void CloseNow();
    // A save whose write restarts the device is asked about first; false: nothing is written
    // and the edits stay.
    bool MayRestartOnSave();
    bool IsPageLoaded(int page) const;
    void ShowDaylightSavingRefusal(const QString& reason);
    bool HasRemoteParameterRight() const;
    // The device account may reboot and reset the device (its own right, apart from parameters).
    bool HasRemoteRebootRight() const;
    // The log-in account's entry in the user table the device holds; nullptr when not listed.
    const DEZ_USER_INFO_V30* LoginAccount() const;
    // Why the user may look but not change (empty when they may): said as soon as a page shows,
    // whose fields then take no edit, instead of only after a save.
    QString ReadOnlyReason() const;
    void ShowPageReadOnly(int page);
    // Each key of the row offered by what the user and the device account may do, whether or
    // not the pages are read only.
    void OfferKeysByRights();
    // False when the device account may not reboot: "reboot now?" is not asked, the result line
    // says what was done and that the change waits for a reboot.
    bool RebootMayBeOffered(const QString& done);
    // What a save decides besides the records, judged before they are written.
    struct tagSaveJudgement
    {
        // Records whose restart rule depends on what changed and holds (see IsRestartChange).
        std::vector<CRecordCopy*> restartChanges;
        // The copies as loaded of the group members to be written (see CommitGroup).
        std::vector<std::pair<CRecordCopy*, std::vector<unsigned char>>> groupLoaded;
        std::vector<std::pair<int, QString>> alarmRenames; // input number, new name
        bool alarmTypeChanged = false;
        bool storageModeChanged = false;
        bool networkReboot = false;
        int workMode = -1;
    };
    tagSaveJudgement JudgeBeforeWrite();
    // Writes every record that differs (off the UI thread) and takes the outcome as judged.
    void WriteDifferingRecords(const tagSaveJudgement& judgement);
    // Writes the Channels page's share alone (false: the restart it needs was refused); the other
    // pages' edits stay as they are.
    bool WriteChannelShare();
    void JudgeAlarmInput(const CRecordCopy& record, tagSaveJudgement& judgement) const;
    static std::set<int> FailedGroups(const tagSaveReport& report);
    static void KeepFailedGroupsPending(const tagSaveJudgement& judgement, const std::set<int>& failedGroups);
    void ApplyWriteResults(const tagSaveReport& report, const tagSaveJudgement& judgement,
                           const std::set<int>& failedGroups);
    void ApplyWrittenRecord(const tagRecordKey& key, const tagSaveJudgement& judgement);
    void ApplyGroupRules(const tagSaveJudgement& judgement, const std::set<int>& failedGroups);
    void ApplyRebootRule(const qDizid::EncoderSave::tagSaveRecordRow& row, bool changeHolds);
    // done: what the question's first sentence says was done.
    void OfferReboot(const QString& question, const QString& done);
    void Notice(const QString& text, bool withEvent);
    // The dialog's result line alone (no notice).
    void SetResultLine(const QString& text);
    // The outcome of the dialog's last action, in its own result line and the main window's
    // status line (a refused or cancelled save included, so no earlier success stands there).
    void ShowResult(const QString& text);
    void NoteSaveFailure(const qDizid::EncoderSave::tagSaveRecordRow& row, int error);
    // What the last save wrote and how its failures read ("Saved: ...", the error codes, a
    // time-out that may have applied), after the failed items.
    QString SaveOutcomeText() const;
    QString GetDevName() const;
    QString WithName(const QString& text) const;

    // The device's log-in now: a device that logged in again since the dialog opened has another id.
    int UserId() const { return m_login.Id(); }
    CDeviceLogin m_login;
    tagEncoderDeviceCalls m_calls;
    std::unique_ptr<DizidUiForMac::tagDeviceConfigForms> ui;
    CCallRunner* m_pRunner;
    CPageHost* m_pHost = nullptr;
    bool m_bGated = false; // the gates are known (ShowDeviceInfo)
    QStandardItemModel* m_pUserModel;
    QStandardItemModel* m_pExcAlarmOutModel;

    CRecordSet m_records;
    CRecordRef<DEZ_DEVICECFG_V40> m_struDeviceCfgV40;
    CRecordRef<tagDEZ_IPPARACFG_V40> m_pIPParaCfgV40;
    CRecordRef<DEZ_IPALARMOUTCFG> m_struIPAlarmOutCfg;
    CRecordRef<DEZ_USER_V30> m_struUserCfg;
    CRecordRef<tagDEZ_NETWORK_BONDING> m_struNetBonding;
    CRecordRef<DEZ_NETCFG_MULTI> m_struNetMulti;
    CRecordRef<DEZ_SCALECFG> m_struScaleCfg;
    CRecordRef<tagDEZ_SYNCHRONOUS_IPC> m_struSynchronousIPC;
    CRecordRef<tagDEZ_MENU_OUTPUT_MODE> m_pMenuOutputMode;
    CRecordRef<DEZ_EXCEPTION_V30> m_struExceptionCfg;
    CRecordRef<tagDEZ_IPC_PROTO_LIST> m_struIPCProtoList;
    std::vector<CRecordRef<DEZ_CUSTOM_PROTOCAL>> m_struCustomProtocol;
    std::vector<CRecordRef<DEZ_ALARMOUTCFG_V30>> m_struAlarmOutCfg; // the device's own outputs

    // Network page
    CRecordRef<DEZ_NETCFG_V30> m_struNetCfg;
    CRecordRef<DEZ_DDNSPARA_V30> m_struDDNSCfg;
    CRecordRef<DEZ_NTPPARA> m_struNTPCfg;
    CRecordRef<DEZ_EMAILCFG_V30> m_struEmailCfg;
    CRecordRef<DEZ_RTSPCFG> m_struRtspCfg;
    CRecordRef<tagDEZ_WIFI_CFG> m_struWifiCfg;
    CRecordRef<tagDEZ_WIFI_WORKMODE> m_struWifiWorkMode;
    CRecordRef<DEZ_FTPCFG> m_struFtpCfg;
    CRecordRef<DEZ_FTPCFG> m_struFtpCfg2;
    CRecordRef<tagDEZ_SNMPCFG_V30> m_struSnmpCfg;
    CRecordRef<tagDEZ_NAT_CFG> m_struNatCfg;
    CRecordRef<DEZ_UPNP_NAT_STATE> m_struNatState;
    CRecordRef<DEZ_POE_CFG> m_struPoeCfg;
    bool m_bUPnPFetched = false;
    int m_iNetWorkModeLoaded = 0;        // the "Mode:" box's index as the page showed it
    bool m_bNetWorkModesOffered = false; // the device's gates show the "Mode:" box
    int m_iNetShownMode = -1;            // the record the fields show: -1 the network record, else a mode
    bool m_bNetKeepWorkMode = false;     // the fields reload for a mode the user chose
    bool m_bNetIpv6Login = false;        // the page was read over IPv6: its addresses are shown only
    bool m_bNetMtuShown = true;          // the device's gates leave the first card's MTU
    bool m_bNetRtspPortShown = false;    // the RTSP port is filled in

    // Alarm page: slots 0-31 are the device's own inputs and outputs, 32 + k those of IP
    // alarm entry k.
    CRecordRef<DEZ_IPALARMINCFG> m_struIPAlarmInCfg;
    CRecordRef<tagVLKIPC_AUX_ALARMCFG> m_struAuxAlarmCfg;
    CRecordRef<tagDEZ_HOLIDAY_PARAM_CFG> m_struHolidayParamCfg; // whether any holiday is on
    std::vector<CRecordRef<DEZ_ALARMINCFG_V30>> m_struAlarmInCfg;
    std::vector<CRecordRef<tagDEZ_HOLIDAY_HANDLE>> m_struAlarmInHoliday;
    std::vector<CRecordRef<tagDEZ_HOLIDAY_HANDLE>> m_struAlarmOutHoliday;
    std::function<int()> m_chosenAlarmIn;
    std::function<int()> m_chosenAlarmOut;
    std::function<int()> m_chosenAux;
    // Names the alarm schedules; made at the page's showing (the device's period limit).
    std::optional<CScheduleTemplateMatcher> m_alarmScheduleMatcher;
    bool m_bHolidayScheduleShown = false; // the holiday takes part in the matching

    // HDD page
    CRecordRef<tagDEZ_NET_DISKCFG> m_struNetDiskCfg;
    CRecordRef<DEZ_HDCFG> m_struHDCfg;
    CRecordRef<DEZ_HDGROUP_CFG> m_struHDGroupCfg;
    CRecordRef<DEZ_WORKSTATE_V30> m_struWorkState;
    CRecordRef<tagDEZ_DRAWFRAME_DISK_QUOTA_CFG> m_struDrawFrameQuota;
    CRecordRef<tagDEZ_ESATA_MINISAS_USAGE> m_struESataMiniSas;
    CRecordRef<tagDEZ_DISK_RAID_INFO> m_struDiskRaidInfo;
    std::vector<CRecordRef<tagDEZ_DISK_QUOTA_CFG>> m_struDiskQuota; // channel n at n - 1
    Dizid::RAID m_RAIDAbility;
    unsigned int m_dwRAIDAbilityError = 0;
    // The device refused the RAID adapter's record: it has no adapter to configure.
    bool m_bNoRaidAdapter = false;
    QStandardItemModel* m_pHDDModel = nullptr;
    qDizid::EncoderConfig::CRowRoom* m_pDiskRowRoom = nullptr;
    bool m_bX86NVR = false;
    bool m_bClosing = false; // CloseNow's close
    int m_iStorageModeLoaded = 0;
    qDizid::EncoderFormat::CDiskFormatRun m_formatRun;
    QTimer* m_pFormatTimer = nullptr;
    int m_nFormatPollMs = 1000;

    // Holiday page
    CHolidayTempModel* m_pHolidayModel = nullptr;

    // Zero channel page
    CRecordRef<tagDEZ_ZEROCHANCFG> m_struZeroChanCfg;
    CRecordRef<DEZ_PREVIEWCFG_V30> m_struZeroPreview;

    Dizid::BasicCapability m_BasicCapability;
    unsigned int m_dwBasicCapabilityError = 0;
    Dizid::AlarmAbility m_AlarmAbility;
    unsigned int m_dwAlarmAbilityError = 0;
    std::map<int, Dizid::DynChannelAbility> m_mapDynChannelAbility;
    unsigned int m_dwDynChannelAbilityError = 0;
    bool m_bSupportNICSelect = false;
    bool m_bIPParamsAvailable = false;
    int m_iStartDChan = 0;
    bool m_bRV7700 = false;
    bool m_bSupportIPSAN = false;
    qDizid::EncoderConfig::tagGates m_gates;
    bool m_bUsagePolling = false; // a poll is on its way
    QTimer* m_pUsageTimer;
    QLabel* m_pResultLabel = nullptr;
    std::unique_ptr<CDeviceResult> m_pResult; // the device's last result on the line and the status line
    QPushButton* m_pReadAgainBtn = nullptr;
    QStringList m_savedItems;       // the items the last save wrote
    QStringList m_failureCodes;     // "Item: Error code is n." of the last save's refusals
    bool m_bSaveUnanswered = false; // a write of the last save got no answer in time
    int m_iExcAlarmOutRows = 0;
    int m_iExcIPAlarmOutRows = 0;
    bool m_bGuestUserSupported = false;
    bool m_bShowAllUsers = false;
    int m_iLoginUserIndex = 0;
    std::string m_loginName; // the device manager's log-in user name
    QString m_strOpenFailure;

    tagDEZ_FLOW_TEST_PARAM m_struFlowTestLan1{};
    tagDEZ_FLOW_TEST_PARAM m_struFlowTestLan2{};
    int m_lFlowTestHandle1 = -1;
    int m_lFlowTestHandle2 = -1;
    bool m_bFlowShown = false; // between the tests' start and their stop

    // One save's results, zeroed after every report.
    qDizid::EncoderSave::SaveSlots m_iSaveStatus{};
    bool m_bNeedReboot = false;
    bool m_bDeviceRebooting = false;
    bool m_bAwaitingRestart = false;       // the dialog's own reboot or import restarts the device
    bool m_bDropEditsOnReturn = false;     // the restart awaited brings other settings (an import)
    std::vector<CRecordCopy*> m_keptEdits; // edited records kept through the device's return

    int m_lUpgradeHandle = -1;
    QTimer* m_pUpgradeTimer = nullptr;
    bool m_bUpgradePolling = false; // a poll is on its way
    std::vector<QWidget*> m_upgradeLocked;

    // Files, Log, Other and ATM pages
    void InitialFileControls();
    void InitialLogControls();
    void InitialOtherControls();
    void InitialAtmControls();
    void SetLineSettingsEnabled(int workMode);
    CRecordRef<DEZ_RS232CFG_V30> m_struRS232Cfg;
    CRecordRef<DEZ_ZONEANDDST> m_struZoneDST;
    CRecordRef<tagDEZ_ATM_FRAMEFORMAT_V30> m_struATMFrameFormat;
    CRecordRef<tagDEZ_ATM_PROTOCOL> m_struATMProtocol;
    bool m_bRecordFileMode = true;
    int m_iCurCOM = 0;

    // The Log and Files pages' searches, the log export and the backups (DeviceConfigSearch.cpp,
    // DeviceConfigPictures.cpp).
public slots:
    void QueryRemoteLog();
    void QueryModeChange();
    void OnSetLogInfoToView(RemoteLogRows rows, int iCurrent, int iTotal);
    void OnSetLogInfoNullToView();
    void OnCancelFindLog();
    void OnClickRemoteLogBackup();
    void OnBackUp(const QString& strXmlName);
    // reason: why the file could not be opened (OpenFailed), else empty.
    void OnWriteOver(int result, const QString& reason = QString());
    void DeviceLogBackup();
    void OnRecordFileRadioClick();
    void OnSnapshotFileRadioClick();
    void QueryRemoteFile();
    void OnSetFileInfoToView(RemoteFileRows rows, int iCurrent, int iTotal);
    void OnSetFileInfoNullToView();
    void OnCancelFindFile();
    void OnRecordFileListClick(const QModelIndex& index);
    void BackupFile();
    void BackupRecordFile();
    void OnSnapshotSearchClick();
    void OnSetSnapshotInfo(SnapshotRows rows, int iCurrent, int iTotal);
    void OnSnapshotSearchException(int iExceptionType);
    void OnCancelSearchSnapshot();
    void OnSnapshotListClick(const QModelIndex& index);
    void OnClickNextPicture();
    void OnClickBeforePicture();
    void BackupSnapshotFile();
    void OnExportPicture();

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

private:
    void InitialSearchActions();
    void ConnectLogSearch();
    void ConnectFileSearch();
    // A page of search rows posted to the dialog itself; false for other events.
    bool HandleSearchEvent(QEvent* event);
    // Runs a page's queued rows and posted pages before its table is emptied for a new search.
    void FlushSearchPages();
    void AppendSearchPage(CTableView* table, CPagedSearchThread* worker, const QList<CTreeViewItem*>& items,
                          int current, int total);
    // False, with its notice, for a backup selection of none or of more than most.
    bool AcceptSelection(int ticked, int most, const QString& tooMany);
    void WriteFileOperationLog(const char* text);
    bool IsSnapshotBackupDevice() const;
    void SelectPictureRow();
    // Stops every search worker and waits for it; the picture finder goes after its worker.
    void EndSearches();

    RemoteLogSearchThread* m_pLogSearchThread = nullptr;
    RemoteFileSearchThread* m_pFileSearchThread = nullptr;
    Dizid::CPlaybackPicture* m_pPlaybackPicture = nullptr; // the picture worker's finder, after it
    RemoteSnapshotSearchThread* m_pSnapshotSearchThread = nullptr;
    CRemotePlayWnd* m_pRemotePlayWnd = nullptr;
    CPicturePlayWnd* m_pPicturePlayWnd = nullptr;
    std::vector<DEZ_FINDDATA_V30> m_foundFiles;       // the record-file list's rows, in order
    std::vector<Dizid::CPictureFile> m_foundPictures; // the picture list's rows, in order
    int m_iFileQueryChannel = 0;
    int m_iPictureCount = 0;
    int m_iCurPictureIndex = 0;

    // Channels page actions
    void InitialChannelActions();
    void InitialZeroActions();
    // The IP channel dialog on a channel (-1: a new one); true when its record was taken.
    bool RunIpChannelDialog(int channel);
    bool CurrentCameraOnline(const QListWidgetItem* item);
    void SettleChannelWrites(const tagSaveReport& report);
    void SaveHolidayTable();
    int m_iChosenIpChannel = -1;

    // Network page: the service buttons and the records only their dialogs touch.
    void ConnectNetworkServices();
    // The page's list entry after a service dialog closed: marked while its records differ.
    void MarkNetworkPage();
    // Shows the refusal of a service whose read answered "not supported"; true when refused.
    bool RefuseService(qDizid::EncoderConfig::ENetworkService service, const CRecordCopy& record);
    // Reads records again before a dialog shows them (alsoOnWorker runs in the same batch); false
    // when the user cancelled.
    bool ReadBeforeService(const std::vector<CRecordCopy*>& records,
                           const std::function<void()>& alsoOnWorker);
    template <class Dialog>
    void RunShellDialog(const QString& title);
    // Starts the WPS connection the Wi-Fi dialog asked for, once, after a save.
    void SendWpsConnect();
    tagNetworkServiceCalls m_serviceCalls = tagNetworkServiceCalls::Device();
    CRecordRef<tagDEZ_WPS_PARAM> m_struWPSParam{
        m_records.Add<tagDEZ_WPS_PARAM>({DEZ_GET_WPS_CFG, DEZ_SET_WPS_CFG, 0, tr("WPS ")})};
    tagDEZ_WPS_CONNECT_PARAM_ m_struWPSConnectParam{};
    bool m_bWpsConnectPending = false;
    bool m_bWpsRequestTaken = false;            // a Wi-Fi dialog handed back its request
    std::optional<DEZ_PPPOECFG> m_struPPPoECfg; // taken from the network record on first use
    // DNS servers and alarm host as the advanced dialog last changed them; folded into the
    // network records at every save from then on.
    std::optional<tagNetAdvanceInfo> m_struNetAdvanceCfg;
    // What the advanced dialog shows: the last change, else the record the save would write.
    tagNetAdvanceInfo NetAdvanceShown() const;
    Dizid::NetworkSetting m_objNetworkSetting;
    bool m_bNetworkSettingRead = false;
};
