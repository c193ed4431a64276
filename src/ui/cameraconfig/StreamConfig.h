// The camera configuration page (view type CameraConfiguration): the user picks one camera, and edits its
// settings on nine pages chosen with the page buttons.  The page owns the current camera, its
// device's log-in id and channel, and per page the records as loaded and as edited.  A page's
// records are read from the device when the page is first shown for a camera; each page's
// "Save" writes only what differs; leaving a changed page asks whether to save it (Discard
// restores it, Cancel stays on it with the edits).  Every device call runs under the busy dialog (call
// runner), never on the UI thread.  UI thread.
#pragma once

#include "module/Public/Handle.h"
#include "ui/cameraconfig/CameraEnv.h"
#include "ui/configkit/DeviceRecords.h"
#include "ui/configkit/DeviceResult.h"
#include "ui/configkit/RecordSet.h"
#include "ui/shell/window/pages/BaseFrame.h"
#include "ui/timewidgets/schedule/ScheduleData.h"

#include <QModelIndex>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CCallRunner;
class CDeviceLoginWatch;
class CConfigPage;
class CPageHost;
class CPTZControlWnd;
class CScheduleComBoBox;
class CSlider;
class CStreamPreviewWnd;
class ScheduleWidget;
struct tagField;
struct tagInvalidField;
struct tagPictureState;
class QToolButton;
namespace DizidUiForMac
{
class Ui_CStreamConfigClass;
}
namespace Dizid
{
class AudioVideoCompressInfo;
class CStream;
class JpegCaptureAbility;
struct _tagPictureColor;
} // namespace Dizid
namespace qDizid
{
namespace CameraConfig
{
struct tagPictureDevice;
}
} // namespace qDizid

class CStreamConfig : public CBaseFrame
{
    Q_OBJECT
public:
    using tagCameraEnv = qDizid::CameraConfig::tagCameraEnv;

    // language: the interface language number; -1 reads it from the client settings.
    explicit CStreamConfig(QWidget* parent, tagCameraEnv env = tagCameraEnv::InfoModel(),
                           tagConfigSdk sdk = tagConfigSdk::Device(), int language = -1);
    ~CStreamConfig() override;

    int GetType() override;
    void ShowInTab() override;
    bool IsClose() override;
    // A user switch asks about the shown page's edits as closing the tab does; false keeps the user.
    bool MaySwitchUser() override;
    // The user changed: the camera is loaded again for the new user's rights; a refusal said for
    // the last user goes.
    void OnUpdate() override;
    // The main window closes: the preview ends for good and its labels go.
    void OnClose() override;

    // Selects the camera in the camera selector, which loads it; false when the camera is in
    // no group of the camera model.
    bool ChangeToStream(const Dizid::CHandle<Dizid::CStream>& camera);
    // The same by the camera's key, for callers that hold only the key.
    Q_INVOKABLE bool ChangeToStreamKey(int camera);

    // Asks about the unsaved changes of the camera being left, then loads the camera (its
    // key); -1 shows no camera.
    void SelectCamera(int camera);

    DizidUiForMac::Ui_CStreamConfigClass& Form() { return *m_pUi; }
    int CurrentPage() const { return m_nCurrentPage; }
    int CurrentCamera() const { return m_nCamera; }
    int UserId() const { return m_nUserId; }
    bool IsConfigurable() const { return m_bEnabled; }

    // The Picture page's device calls (tests bind their own).
    void SetPictureDevice(qDizid::CameraConfig::tagPictureDevice device);
    // Whether the camera is being previewed: only then do the picture sliders reach the device.
    bool IsPreviewing() const;
    CStreamPreviewWnd* PreviewWindow() const { return m_pPreviewWnd; }
    // The floating PTZ panel "Test" opens over the preview.
    CPTZControlWnd* PtzPanel() const { return m_pPtzPanel; }
    // Binds the panel to the preview's camera (true) or lets it go (false); nothing without a
    // preview engine.
    void ConnectPtzControl(bool connect);
    // The PTZ panel placed on that screen (global coordinates) over none of the PTZ page's fields.
    void PlacePtzPanel(const QRect& screen);

public slots:
    void ClickedLeftBtn();
    void OnSelectedStreamChanged(const QModelIndex& index);
    void OnBtnDvrCfgClick();
    // Before a page is left: a changed page asks whether to save it.
    // Asks about the shown page's edits (Save, Discard or Cancel); false when the user kept them
    // (Cancel, Escape, the question's close) or chose to save them and the save failed, so
    // whoever asked to leave stays with the edits.  Only Discard throws them away.
    bool CheckIsPageChange();
    // Closing the tab: edits of the page shown are saved or thrown away as the user answers; a
    // save that did not go through (a refused field, a failed write) keeps the tab open with its
    // edits, and edits that cannot be saved now (the device away, no right) are thrown away
    // only when the user agrees.
    bool MayCloseTab();
    void OnBtnSaveDisplay();
    void OnBtnSavePTZ();
    // "Test": the PTZ panel beside the preview, steering the previewed camera (PTZ right).
    void OnBtnPTZTestClick();
    void OnBtnSaveConnection();
    // "Stream Media Servers": the server management dialog.
    void OnBtnSMSMgtClick();
    void OnSMSConfig();
    void SetDateState();
    // "Copy to ...": chooses the cameras the page's settings also go to at its next save.
    void ClickedCopytoBtn();
    void OnBtnSaveQuality();
    // "Advanced" of a stream: its encoding in the advanced dialog, taken back on OK.
    void OnBtnAdvVideoCfgClick();
    void OnBtnSaveSchedule();
    void SetRecordState();
    void OnSlotEnableSnapshotTemp();
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    // The record and snapshot "Advanced" buttons: their dialogs on the working records, taken
    // back on OK.
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();
    // "NVR Management": the NVR list in a dialog of its own.
    void OnBtnNVRMgtClick();
    // A state of the access-camera write, on the UI thread.
    void OnSetAccessCameraInfo(long state);

    // The Picture page.
    void GetStreamConfig_Picture();
    void ShowStreamInfo_Picture();
    void OnVideoEffectModeChange(int index);
    void OnSliderBrightnessValueChanged(int value);
    void OnSliderContrastValueChanged(int value);
    void OnSliderSaturationValueChanged(int value);
    void OnSliderHueValueChanged(int value);
    void OnSliderSharonessValueChanged(int value);
    void OnSliderNoiseValueChanged(int value);
    void OnSliderChangedReleased(int value);
    void OnBtnPictureDefault();
    // "Advanced": the image parameter dialog of the camera, and what it asks for on closing.
    void OnBtnCCDParamClick();
    // Why "Advanced" has nothing to offer after the camera's capability read ended with error.
    QString ImageParametersRefusal(unsigned int error) const;
    void OnRefreshStreamConfig();
    void OnLOPChangeReboot();
    void OnLCChangeReboot();
    void RebootDevice();
    // The preview window's state.
    void OnPreviewStarted();
    void OnPreviewStopped();
    void OnPreviewFailed();
    // What the preview draws for a page.
    void SetDrawFunction(int page);
    // The Motion, Tampering and Video Loss pages, and the drawing tool bar under the preview.
    void OnBtnSaveMotion();
    void OnBtnSaveCover();
    void OnBtnSaveVideoLoss();
    void InitDrawFunctionAndControl(int page);
    void OnSliderSensitivityValueChanged(int value);
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll();

signals:
    // A page was read and shown (tests and tours wait for it).
    void SignalPageLoaded(int page);
    // A state of the access-camera write, from the thread that reports it.
    void SetAccessCameraInfo(long state);

protected:
    void wheelEvent(QWheelEvent* event) override;
    // A page left for another keeps no stream of its camera open; it plays again when shown.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The selector names the camera shown, also one chosen by its key alone.
    void NameCameraInSelector(int camera);
    struct tagPageState;

    // The access-camera write: started from the Quality page's save, its states on the UI thread.
    static void SetAccessCameraInfoCallback(long handle, long state, void* user);
    bool SaveAccessCameraInfo();
    void WaitForAccessWrite();
    void CloseAccessWrite();

    void InitialControls();
    void ConnectControls();
    // Builds a page at its first showing: its widgets, lists, field table and connections, and
    // what the camera's gate allows on it.
    CConfigPage* MakePage(int page);
    void InitDisplayPage();
    void InitPtzPage();
    void InitConnectionPage();
    void ApplyConnectionGate();
    void BindDisplayFields();
    void BindPtzFields();
    void BindConnectionFields();
    void FillProtocolList(int deviceType);

    void ResetRecords();
    void LoadCamera(int camera);
    void ApplyGate(const qDizid::CameraConfig::tagGate& gate);
    bool ReadDeviceRecords();
    void SetStreamConfigEnable(bool enable);
    void SetPageButtonsEnabled(bool onlyConnection);
    // The nine pages on the kit's page host, chosen with the page buttons.
    void InitPageHost();
    std::array<QToolButton*, 9> PageButtons() const;
    CConfigPage* StackPage(int page) const;
    // Shows a page: its records are read when it is stale (first shown for this camera, last
    // read failed, or marked again), then the buttons, the read failure and the preview follow.
    void ShowPage(int page);
    // The page's own read for the current camera; true once its records are read.
    bool ReadPage(int page);
    // A page's own records that could not be read: the page says why, stays closed to edits and
    // reads again when next shown or on "Read Again".  Records the device does not keep (23) are
    // no failure: the pages leave them out.
    void NoteReadFailures(int page, const tagLoadReport& report);
    void ShowReadFailure(int page);
    void OnBtnReadAgain();
    // Whether the device answers a read now (one small record, under the busy dialog).
    bool DeviceAnswers();
    // After a save the device did not answer in time: the page is read again once the device
    // answers; until then it keeps what it shows (the values sent), says so and offers "Read
    // Again", so a slow device never turns the page into blanks.
    void ReadAgainOnceAnswering(int page);
    void KeepShownValues(int page);
    void LoadDisplayPage();
    void LoadPtzPage();
    void LoadConnectionPage();
    void ShowDisplayPage();
    void FillDateFormats(const std::vector<int>& codes);
    void InitPicturePage();
    void InitPreview();
    void ShowStreamPreview();
    tagField DisplayPreviewField();
    // The preview's labels follow the name and texts as typed, not only as saved.
    void FollowDisplayEdits();
    void ShowDisplayZones();
    // The Display page's part of the drawing tool bar: the draw-mode list while privacy zones are
    // on, Delete and Delete All while zones are drawn.
    void ShowDisplayToolBar();
    bool PrivacyZonesOn() const;
    // The privacy-zone switch changed (never by a load): switched off, the four zones go.
    void OnPrivacyZonesSwitched(bool on);
    void ResetPicture();
    void SetPictureEnabled();
    std::array<CSlider*, 6> PictureSliders() const;
    void SetPictureRowVisible(int type, bool visible);
    void InitVideoEffectModeCmb();
    void FillEffectModes(const std::vector<int>& modes);
    void SetVideoEffectControlVisiable(int mode);
    void SetEffectChangeConnect(bool connectSliders);
    void PutOnSliders(const Dizid::_tagPictureColor& values, int count);
    void ShowVideoEffect();
    // The device's values of a mode into the defaults, as levels and as its bytes.
    bool FetchDefaults(int mode);
    void OnPictureSliderChanged(int type, int value);
    void SetSingleCameraEffect(int type);
    void SetCameraEffect();
    void SendPictureWrite(int key, const Dizid::_tagPictureColor& sent, std::function<int()> write);
    void OnPictureWriteDone(int key, int generation, int result, Dizid::_tagPictureColor sent);
    void ReportPictureWriteFailed(int type, int error);

    bool CanSave() const;
    // What the device account and the client's user may do on the camera's device: without the
    // parameter right the pages (but the client's own Connection page) take no edit, the reason
    // over them, and the keys that write are not offered, the reason as their tip; PTZ control
    // ("Test") follows its own right.
    const DEZ_USER_INFO_V30* LoginAccount() const;
    QString ParameterRefusal() const;
    void OfferKeysByRights(int page);
    bool PageChanged(int page);
    void RevertPage(int page);
    void SavePage(int page);
    CConfigPage* FormPage(int page) const;
    CRecordSet* PageRecords(int page);

    // The camera's device log-in now: a device that logged in again is reached under its new id.
    const CDeviceLogin& Login() const { return *m_pLogin; }
    int CurrentUserId() const { return m_pLogin->Id(); }
    void WatchLogin();
    void OnDeviceBack(int loginId);
    RecordRead Reader() const;
    RecordWrite Writer() const;
    tagLoadReport LoadRecords(CRecordSet& set);
    tagSaveReport SaveRecords(CRecordSet& set);
    RecordWrite DisplayWriter() const;
    // After a save: the failed cameras' names (each followed by a blank), none for success.  A
    // save of this camera that timed out says the device may have applied it, and the page is
    // read again.
    void ReportSave(const QString& failed, const QString& prefix, const QString& success);
    // This camera's name and the reasons its records were refused (followed by a blank); empty
    // for success, and for a save that only timed out (noted for ReportSave).
    QString FailedName(const tagSaveReport& report);
    // Why the device refused or failed a call, for the user.
    QString ErrorReason(unsigned int error) const;
    QString FailureReasons(const tagSaveReport& report) const;
    static bool TimedOutOnly(const tagSaveReport& report);
    std::vector<int> CopyCandidates(int page);
    // Writes the page's settings to its chosen cameras (then forgets them); the names of the
    // cameras that failed.
    QString CopyToTargets(int page);
    std::function<bool(int camera, const qDizid::CameraConfig::tagCameraFacts& target)>
    CopyWriter(int page) const;
    void Log(int code, const QString& text);
    int DeviceType() const;
    // An outcome of the page's actions, as a notice that the status line shows too; it stands
    // until the page's next action withdraws it, so no earlier result is taken for that one's.
    void Notice(const QString& text, bool withEvent);
    void ClearResult();
    // A field refused before anything was sent: shown at its field and said as the save's result.
    void RefuseAtField(const tagInvalidField& refused);
    // A save of a page with nothing changed and nothing to copy sends nothing and says so; true
    // then.
    bool NothingToSave(int page);

    void InitQualityPage();
    void InitSchedulePage();
    void BindQualityFields();
    void LoadQualityPage();
    void ShowQualityPage();
    void TakeListedEventResolution();
    void FillResolutionLists();
    void ShowRecordSizePerDay();
    void SetEventQualityVisiable(bool visible);
    void StoreQualityPage();
    bool QualityChanged() const;
    bool HasTalkAudio() const;
    bool HasAudioInput() const;
    std::function<bool(int camera, const qDizid::CameraConfig::tagCameraFacts& target)>
    QualityCopyWriter() const;
    // The cameras the last Quality copy reached without the audio records they lack, named for
    // the save's report (empty when none); the list is then cleared.
    QString CopiedWithoutAudioText();

    // A schedule list's one item: the template name, also its tool tip.
    static void ShowTemplateName(CScheduleComBoBox* list, const QString& name);
    void BindScheduleFields();
    void LoadSchedulePage();
    void ShowSchedulePage();
    void SetSnapshotCfgVisiable();
    void SetDVRState();
    bool HolidayDevice() const;
    bool HolidaysEnabled();
    bool IsSupportSnapshotSched() const;
    bool IsSupportSnapshotConfig() const;
    bool ClientRight(int right) const;
    void StoreSchedulePage();
    bool ScheduleChanged() const;
    std::function<bool(int camera, const qDizid::CameraConfig::tagCameraFacts& target)>
    ScheduleCopyWriter() const;
    void RevertSchedulePage();

    struct tagDetectionPage;
    void InitDetectionPages();
    void InitDetectionPage(int page);
    void InitDetectionControls(tagDetectionPage& page);
    void ResetDetectionPages();
    void ConnectDetectionControls();
    tagDetectionPage* DetectionPage(int page) const;
    RecordRead DetectionReader() const;
    RecordWrite DetectionWriter() const;
    void LoadAlarmFacts();
    void FitEditorToDevice(ScheduleWidget& editor, bool pcNvrSpans) const;
    bool PictureToFtpOffered() const;
    void LoadDetectionPage(int page);
    void ShowDetectionPage(int page);
    ScheduleWeek DetectionWeek(const tagDetectionPage& page, bool holidays) const;
    std::unique_ptr<ScheduleWidget> DetectionEditor(const tagDetectionPage& page, int mode, bool holidays);
    void FillDetectionTables(tagDetectionPage& page);
    void OnDetectionCheckChanged(int page);
    void OnShowDetectionTemp(int page);
    void StoreDetectionPage(int page);
    void StoreMotionArea(DEZ_MOTION_V30& motion);
    void StoreTamperArea(DEZ_HIDEALARM_V30& cover, int sensitivity);
    bool DetectionChanged(int page);
    void RevertDetectionPage(int page);
    void SaveDetectionPage(int page);
    void SetDrawMotionAreaParam();
    void ShowDrawTamperAreaParam();

    tagCameraEnv m_env;
    tagConfigSdk m_sdk;
    int m_nLanguage = 0;
    std::unique_ptr<DizidUiForMac::Ui_CStreamConfigClass> m_pUi;
    CCallRunner* m_pRunner = nullptr;

    int m_nCamera = -1;
    int m_nUserId = -1; // as the camera was loaded, and since its device last came back
    std::unique_ptr<CDeviceLogin> m_pLogin;
    CDeviceLoginWatch* m_pLoginWatch = nullptr;
    int m_nChannel = -1;
    qDizid::CameraConfig::tagCameraFacts m_facts;
    bool m_bEnabled = false;
    bool m_bActive = false;
    bool m_bPreviewLeft = false; // the preview was stopped because the page was left
    bool m_bShownOnce = false;
    int m_nCurrentPage = qDizid::CameraConfig::PagePicture;
    QToolButton* m_pSelectedBtn = nullptr;
    CPageHost* m_pHost = nullptr;
    qDizid::CameraConfig::tagGate m_gate;      // of the camera shown, for pages built later
    std::array<QString, 10> m_readFailures;    // per page, the records not read and why
    std::array<QString, 10> m_unansweredNotes; // per page, shown values the device did not confirm
    bool m_bSaveTimedOut = false;              // the save being reported had no answer in time
    bool m_bLeavingPage = false;               // a save asked for on leaving the page
    QString m_strResultShown;                  // the last outcome told, until the next action
    // The rule of the outcomes told: a failure replaces a success, never the other way round.
    CDeviceResult m_result{nullptr, CDeviceResult::tagSinks{[this](const QString& text, bool withEvent)
                                                            { m_env.notice(text, this, withEvent); },
                                                            {}}};

    CRecordSet m_deviceSet;
    CRecordRef<DEZ_DEVICECFG_V40> m_device;
    // The device's user table, read with the device record: the log-in account's rights.
    CRecordSet m_accountSet;
    CRecordRef<DEZ_USER_V30> m_users;
    QString m_strReadOnly; // why the page shown takes no edit; empty: it does
    CRecordSet m_displaySet;
    CRecordRef<DEZ_PICCFG_V30> m_picture;
    CRecordRef<DEZ_SHOWSTRING_V30> m_showString;
    CRecordSet m_ptzSet;
    CRecordRef<DEZ_DECODERCFG_V30> m_decoder;
    CRecordSet m_connectionSet;
    CRecordRef<qDizid::CameraConfig::tagConnection> m_connection;
    DEZ_PTZCFG m_protocols{};
    // Per page, the cameras (keys) its next save also writes; forgotten on a camera change.
    std::map<int, std::vector<int>> m_copyTargets;
    QStringList m_copiedTo; // the cameras the last save copied to
    // Filled by the Quality copy's writer on the worker, read after it ended.
    mutable std::shared_ptr<std::vector<int>> m_pCopiedWithoutAudio;
    std::unique_ptr<tagPictureState> m_pPicture;
    CStreamPreviewWnd* m_pPreviewWnd = nullptr;
    CPTZControlWnd* m_pPtzPanel = nullptr;

    CRecordSet m_qualitySet;
    CRecordRef<DEZ_COMPRESSIONCFG_V30> m_compression;
    CRecordRef<tagDEZ_COMPRESSION_AUDIO> m_talkAudio;
    CRecordRef<tagDEZ_AUDIO_INPUT_PARAM> m_audioInput;
    // Read only here: the device takes it through its own long operation.
    CRecordSet m_accessSet;
    CRecordRef<tagDEZ_ACCESS_CAMERA_INFO> m_accessCamera;
    CRecordSet m_videoOutSet;
    CRecordRef<DEZ_VIDEOOUT_V30> m_videoOut;
    std::unique_ptr<tagDEZ_COMPRESSIONCFG_ABILITY> m_pAbility;
    std::unique_ptr<Dizid::AudioVideoCompressInfo> m_pCapability;
    bool m_bCapability = false;

    CRecordSet m_scheduleSet;
    CRecordRef<DEZ_RECORD_V30> m_record;
    CRecordRef<tagDEZ_STREAM_CABAC> m_cabac;
    CRecordRef<tagDEZ_HOLIDAY_RECORD> m_holidayRecord;
    CRecordRef<tagDEZ_SCHED_CAPTURECFG> m_capture;
    CRecordRef<tagDEZ_JPEG_CAPTURE_CFG> m_jpeg;
    bool m_bSchedCapture = false; // the camera's snapshot capability lists a schedule
    std::unique_ptr<Dizid::JpegCaptureAbility> m_pJpegAbility; // as read with the Schedule page
    // The access-camera write in progress (-1 none) and the camera it writes to.
    long m_accessHandle = -1;
    int m_accessCameraKey = -1;
    QString m_accessSuccessText; // the Quality save's success, told once the access write ends
    std::atomic<bool> m_bAccessWriteEnded{true}; // set on the SDK's thread when the write ends

    std::array<std::unique_ptr<tagDetectionPage>, 3> m_detection;
    // The device's IP alarm outputs and IP channels, for the detection pages' tables.
    CRecordSet m_alarmFactsSet;
    CRecordRef<DEZ_IPALARMOUTCFG> m_ipAlarmOut;
    CRecordRef<tagDEZ_IPPARACFG_V40> m_ipChannels;
    bool m_bAlarmFactsRead = false;
    bool m_bKeepingCamera = false;   // the picker is set back to the camera whose save failed
    std::optional<bool> m_uploadFtp; // the device's picture-to-FTP word; none when it sent none
};
