// The NVR configuration dialog: ten pages over one logged-in NVR (Status, General, Channels,
// Schedule, Network, User, HDD, Exception, Files, Log).  The page host makes each page when first
// shown, and the page reads its records then; the General, Network and Exception pages are field
// tables, the others list editors on the same record copies.  Save checks the made pages, then
// writes every loaded record that differs from its copy as loaded, names the groups that failed
// and offers a reboot when a written setting needs one.
// A record whose read failed is never written and its fields stay disabled.  Device calls run
// through the call runner under the busy dialog, so the window never waits on the NVR.  UI thread.
#pragma once

#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/Handle.h"
#include "ui/configkit/DeviceLogin.h"
#include "ui/configkit/DeviceRecords.h"
#include "ui/configkit/DeviceResult.h"
#include "ui/configkit/RecordSet.h"
#include "ui/netdialogs/NetAdvanceInfo.h"
#include "ui/nvrconfig/NvrRecordRules.h"
#include "ui/remotedevice/RemoteFileSearchThread.h"
#include "ui/remotedevice/RemoteLogSearchThread.h"
#include "ui/widgets/controls/Progress.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CCallRunner;
class CConfigPage;
class CDeviceLoginWatch;
class CPageHost;
class CRemotePlayWnd;
class CRemoteUser;
class QComboBox;
class QLabel;
class ScheduleWidget;

namespace DizidUiForMac
{
struct tagNvrConfigForms;
}

// The NVR's own calls beside its records.
struct tagNvrActions
{
    // Whether the client's user may still configure the NVR (asked at each action that changes it:
    // the right may have gone since the dialog opened); unset: never.
    std::function<bool()> mayConfigure;
    std::function<bool(int user)> reboot;
    std::function<bool(int user)> reset; // the factory settings
    std::function<unsigned int()> lastError;
    // Disk formatting: a handle of 0 or more; the progress (false: no answer); the close.
    std::function<int(int user, int disk)> formatDisk;
    std::function<bool(int handle, int* disk, int* percent, int* state)> formatProgress;
    std::function<void(int handle)> closeFormat;
    // Opens a record-file search: a handle of 0 or more.
    std::function<int(int user, const DEZ_FILECOND& condition)> findFile;
    // Opens a device-log search (smartOnly 1: the SMART entries): a handle of 0 or more.
    std::function<int(int user, int mode, int major, int minor, const DEZ_TIME& start, const DEZ_TIME& stop,
                      int smartOnly)>
        findLog;
    static tagNvrActions Device();
};

// What the dialog knows of the NVR from the client's list.
struct tagNvrIdentity
{
    QString name;                      // the NVR's stored name
    QString loginUser;                 // the account the client logs in with
    Dizid::CHandle<Dizid::CNVR> nvr{}; // the NVR itself; empty when the list has none
};

class CNVRConfig : public CBaseDialog
{
    Q_OBJECT
public:
    enum Page
    {
        Status,
        General,
        Channels,
        Schedule,
        Network,
        User,
        HDD,
        Exception,
        Files,
        Log,
        PageCount,
    };

    explicit CNVRConfig(QWidget* parent, tagConfigSdk sdk = tagConfigSdk::Device(),
                        tagNvrActions actions = tagNvrActions::Device(),
                        tagFileSearchCalls fileCalls = tagFileSearchCalls::Device(),
                        tagLogSearchCalls logCalls = tagLogSearchCalls::Device());
    ~CNVRConfig() override;

    int m_iUserID = -1; // the log-in the dialog was opened with
    void SetIdentity(const tagNvrIdentity& identity) { m_identity = identity; }
    // The NVR's log-in as it is at each call (the NVR logs in again after a reboot or a dropped
    // link); by default the NVR found by m_iUserID.
    void SetLogin(CDeviceLogin login) { m_pLogin = std::make_unique<CDeviceLogin>(std::move(login)); }

    // The shell's and the made pages' widgets; a page's stay null until it is first shown.
    DizidUiForMac::tagNvrConfigForms* Form() const { return m_pUi.get(); }
    // The page as the stack holds it; nullptr before its first showing.
    QWidget* PageWidget(int page) const;
    // Made, and its own record read.
    bool IsPageLoaded(int page) const;
    // What the page says of its records the device did not give (empty when it gave them all).
    QString ReadFailureText(int page) const;

public slots:
    // Opening, Save, the device actions and closing (NVRConfig.cpp).
    // Reads the device parameters and the IP channels and fills the Status page; false when the
    // device parameters cannot be read in either form.
    bool ShowDeviceInfo();
    void ShowDeviceInfo_Status();
    void ClickDeviceConfigSlot(int row);
    void ClickSaveBtn();
    bool CheckValueValid();
    void SetDeviceInfo();
    void SaveDeviceInfo();
    void CheckSaveState();
    void OnClose();
    void RebootDevice();
    void ResetDevice();
    QString GetNVRName() const { return m_identity.name; }

    // General, Network and Exception (NvrConfigFieldPages.cpp).
    void ShowDeviceInfo_General();
    void ShowDeviceInfo_Network();
    void ShowAdvanceSettingsDlg();
    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowDeviceInfo_Exception();
    void ShowExceptionAction(int type);
    void GetExceptionType(int row);

    // Channels and Schedule (NvrConfigChannelPages.cpp).
    void ShowDeviceInfo_Channel();
    void AddIPC();
    void DeleteIPC();
    void SlotDigitalSelectionChanged();
    // The groups that hold the camera of the selected IP channel, for the page's label.
    QString GetIPCListSelectItemInfo() const;
    // The same groups, zero channels included, in a window of their own.
    void ShowIPCInfo();
    void ShowDeviceInfo_Schedule();
    void GetChannelSchedule();
    void OnShowRecordTempNVR();
    void ClickedCopytoBtn();

    // User (NvrConfigUserPage.cpp).
    void ShowDeviceInfo_User();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked();
    void OnSelectionChanged();

    // HDD and its format (NvrConfigDiskPage.cpp).
    void ShowDeviceInfo_HDD();
    void FormatHDD();
    void FormatSignalHDD();
    void FormatOnTimer();
    void UpdateHDDInfoAfterFormat(const std::vector<int>& disks);
    // The poll period of a running format (1000 ms; tests shorten it).
    void SetFormatPollMilliseconds(int milliseconds) { m_nFormatPollMs = milliseconds; }

    // Files and Log (NvrConfigSearchPages.cpp).
    void ShowDeviceInfo_File();
    void QueryRemoteFile();
    void OnSetFileInfoToView(RemoteFileRows rows, int delivered, int total);
    void OnSetFileInfoNullToView();
    void OnFileSearchComplete(int listed);
    void OnFileSearchRepeated(int listed);
    void OnFileSearchCut(int listed, bool atLimit);
    // The progress dialog of a file search was closed: the search stops, the rows stay.
    void OnCancelFindFile();
    // Plays the file of the row whose View cell was clicked; other cells do nothing.
    void OnRecordFileListClick(const QModelIndex& index);
    // The window playing found files: none before the first playback.
    CRemotePlayWnd* PlayWindow() const { return m_pPlayWnd; }
    // The channel of the last search the worker ran; -1 before the first.
    int LastFileChannel() const { return m_iLastFileChannel; }
    void InitMainLogType();
    void QueryModeChange();
    void MainTypeChange();
    void QueryRemoteLog();
    void OnSetLogInfoToView(RemoteLogRows rows, int delivered, int total);
    void OnSetLogInfoNullToView();
    void OnLogSearchCut(int listed);
    // The progress dialog of a log search was closed: the search stops, the rows stay.
    void OnCancelFindLog();

signals:
    // Every notice the dialog gives, as shown.
    void SignalNotice(const QString& text);
    // How far the running file or log search is, for its progress dialog.
    void SetProgressChanged(ProgressInfo progress);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window manager's close goes the way of the close key.
    void closeEvent(QCloseEvent* event) override;

private:
    // Opening, records, Save and the device actions (NVRConfig.cpp).
    void PaintFormBackground();
    void Connect();
    void InitialStatusControls();
    bool LoadRecords(const std::vector<CRecordCopy*>& records);
    RecordRead Reader() const;
    RecordWrite Writer() const;
    // The client's right to configure the NVR, asked again at the action; refusal is shown when it
    // is gone.
    bool MayConfigure(const QString& refusal);
    bool CheckRemoteRight();
    // The log-in account's entry in the user table the NVR holds; nullptr when not listed.
    const DEZ_USER_INFO_V30* LoginAccount() const;
    // The key row offered by what the client's user and the NVR's account may do, the reason as
    // the tip of a key not offered; asked again as each page shows, whose fields take no edit
    // when nothing may be saved.
    void OfferKeysByRights(int page);
    bool SaveChecked();
    void MarkScheduleWrites();
    void ApplySaveReport(const tagSaveReport& report, const DEZ_NETCFG_V30& netLoaded, bool bindingChanged);
    void RebindCameras();
    void OfferReboot();
    struct tagActionOutcome
    {
        bool ok = false;
        unsigned int error = 0;
    };
    tagActionOutcome RunAction(const QString& title, const std::function<bool(int)>& action);
    void RebootNow();
    // The NVR's settings may differ from what was read (a reset, a save it may have applied
    // without answering): the records are read again; keepEdits keeps the edited ones as edited.
    void ForgetRecords(bool keepEdits = false);
    // Each notice is also the outcome of the dialog's last action: it stands in the dialog's own
    // result line and the main window's status line, so no earlier success stays after a refusal.
    void Notice(const QString& text, bool withEvent);
    // A search's progress bar full: the search ended.
    void EndSearchProgress();
    // The dialog's result line alone (no notice).
    void SetResultLine(const QString& text);
    // An outcome without a notice of its own (failed: a field refused before anything was sent).
    void ShowResult(const QString& text, bool failed = false);
    QString WithName(const QString& text) const;

    // The page table and the making and reading of a page (NvrConfigPages.cpp).
    void SetUpPages();
    // The page made at its first showing from its own form: its controls, records and fields.
    CConfigPage* MakePage(int row, QWidget* parent);
    struct tagPageForm;
    static const tagPageForm& PageForm(int row);
    // Reads what the page still lacks (at its first showing, after a failed read, after the
    // records were forgotten); true once its own record is read.
    bool ReadPage(int row);
    // The NVR answers again (or under a new log-in): the page shown that could not be read is
    // read at once, not at its next visit.
    void OnDeviceBack();
    bool PageNeedsRead(int row) const;
    void LoadFields(int row);
    void StoreFields(int row);
    // A list editor changed the page's records: the list's mark follows.
    void MarkChanged(int row);
    void LoadPage(int row);
    // The records a page shows, its own first; for the Schedule page the channel shown.
    std::vector<CRecordCopy*> PageRecords(int row) const;
    // A page shown whose own record could not be read: a save names it as not saved.
    bool ShownUnread(int row) const;
    bool HasUnreadPage() const;
    // After a page's load: the page names what was not read and shows no values for a record it
    // did not get; it reads again at its next visit.
    void ShowReadFailure(int row);
    void BlankPage(QWidget* page);

    // General, Network and Exception.
    void InitialGeneralControls();
    void InitialNetworkControls();
    void InitialExceptionControls();
    void AddGeneralFields(CConfigPage& page);
    void AddNetworkFields(CConfigPage& page);
    void AddExceptionFields(CConfigPage& page);

    // Channels and Schedule.
    void InitialChannelControls();
    void InitialScheduleControls();
    // Group and camera names of the cameras the IP channel of source entry index carries, one pair
    // per group.
    std::vector<std::pair<QString, QString>> GroupsCarrying(int index, bool withZeroChannels) const;
    void AppendChannelItems(int index);
    int CurrentScheduleIndex() const;
    void FillCameraList(QComboBox* cameras);
    std::unique_ptr<ScheduleWidget> MakeScheduleEditor(int options);
    // The spans a schedule day may hold on this NVR.
    int ScheduleItemLimit() const;
    void ShowScheduleName(const QString& name);

    // User.
    void InitialUserControls();
    void SetUserRow(int row, int entry);
    void PrepareUserDialog(CRemoteUser& dialog, int mode, int entry) const;
    int CurrentUserEntry() const;

    // HDD and its format.
    void InitialHddControls();
    void FormatStarted(int handle, unsigned int error);
    void FormatPolled(bool answered, int percent, int state);
    void CloseFormatInBackground();
    void FormatNext();
    void FormatEnded();
    // The disks whose format did not end well say so in the table, whatever state the device
    // still reports for them.
    void MarkFailedFormats();

    // Files and Log.
    void InitialFileControls();
    void InitialLogControls();
    void AddMainLogTypeItem(const QString& text, int type);

    tagConfigSdk m_sdk;
    tagNvrActions m_actions;
    tagNvrIdentity m_identity;
    std::unique_ptr<DizidUiForMac::tagNvrConfigForms> m_pUi;
    CCallRunner* m_pRunner;

    // In the order Save writes them.
    CRecordSet m_records;
    CRecordRef<DEZ_DEVICECFG_V40> m_deviceCfg;
    CRecordRef<tagDEZ_IPPARACFG_V40> m_ipChanCfg;
    std::vector<CRecordRef<DEZ_RECORD_V30>> m_recordCfg;
    CRecordRef<DEZ_NETCFG_V30> m_netCfg;
    CRecordRef<DEZ_NTPPARA> m_ntpCfg;
    CRecordRef<DEZ_DDNSPARA_V30> m_ddnsCfg;
    CRecordRef<DEZ_USER_V30> m_userCfg;
    CRecordRef<DEZ_EXCEPTION_V30> m_exceptionCfg;
    CRecordRef<DEZ_EMAILCFG_V30> m_emailCfg;
    CRecordRef<DEZ_HDCFG> m_hdCfg;
    CRecordRef<DEZ_HDGROUP_CFG> m_hdGroupCfg;
    // Read only for an NVR without the 64-channel record; never changed, so never written.
    CRecordRef<tagDEZ_IPPARACFG_V31> m_olderIpChanCfg;
    tagNetAdvanceInfo m_netAdvance;

    int m_iCurScheduleChannel = -1;
    int m_iCurExceptionType = 0;
    CPageHost* m_pHost = nullptr;
    // Per page, the notice of records not read; made at the first failure.
    std::array<QLabel*, PageCount> m_readFailureLabels{};
    CDeviceLoginWatch* m_pLoginWatch = nullptr;
    QLabel* m_pResultLabel = nullptr;
    std::unique_ptr<CDeviceResult> m_pResult; // the NVR's last result on the line and the status line
    const CDeviceLogin& Login() const;
    mutable std::unique_ptr<CDeviceLogin> m_pLogin; // made at first use, from m_iUserID
    qDizid::NvrRules::SaveSlots m_saveFailed{};
    bool m_bNeedReboot = false;
    bool m_bClosing = false;      // OnClose's own close, its question answered
    bool m_bSaveTimedOut = false; // every failure of the last save was a time-out
    // A format run: the disks in table order, the one at the cursor, the failures so far.
    struct tagFormatRun
    {
        std::vector<int> disks;
        size_t cursor = 0;
        QStringList failures;
        std::vector<int> failedDisks; // their disk numbers, 0-based
        int handle = -1;
        int unanswered = 0; // polls in a row the device left unanswered
    };
    tagFormatRun m_format;
    QTimer* m_pFormatTimer;
    RemoteFileSearchThread* m_pFileThread;
    CRemotePlayWnd* m_pPlayWnd = nullptr;
    int m_iLastFileChannel = -1;
    RemoteLogSearchThread* m_pLogThread;
    int m_nFormatPollMs = 1000;
    bool m_bManageUsers = true; // false: the log-in account sees and changes only itself
    int m_iOwnUser = -1;
};
