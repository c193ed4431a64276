// The image parameter dialog: one camera's image-sensor settings (the 152-byte camera parameter
// record) in nine groups that its capability entry decides: video parameters, white balance,
// exposure, WDR, day/night filter, gamma correction, noise reduction, backlight and others.
//
// SetParams is its only input and needs no device.  Save writes the whole record when a
// control changed it (through the busy dialog), then asks the capability again; the groups are
// set up anew from a new answer.  Loading never changes the record: a list whose stored value
// has no entry, a slider whose range does not hold it, or an exposure time neither listed nor
// within the custom range keeps that value until the user chooses another, and no list moves
// another while the groups are set up; a record that failed to reach the device stays unwritten
// in the copy as loaded.  On closing the dialog tells, by its signals, which of the power line
// frequency, local output and line encode reached the device changed, so that the opener
// refreshes the stream or offers a reboot.
// Its frame has Confirm (save and close), Cancel and the close key; Cancel, the close key,
// Escape and the window manager's close all ask before edits are dropped (Save, Discard, or
// Cancel to stay with the edits).  Enter and Return in the form do not close it.  UI thread.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"
#include "platform/Dudizavu/DudizavuCameraParam.h"
#include "ui/widgets/dialogs/frame/MutiroleDialog.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

class CCallRunner;
class QComboBox;
namespace DizidUiForMac
{
class Ui_CCDParamClass;
}

// What the dialog asks of the device and the shell; Device() binds the configuration services
// and the notices.  write and capability run on a worker.
struct tagCCDParamCalls
{
    // 0 on success, negative on failure.
    std::function<int(int user, int channel, tagDEZ_CAMERAPARAMCFG& record)> write;
    std::function<bool(int user, int channel, Dizid::CameraPara& capability, unsigned int& error)> capability;
    // UI thread: a notice at the screen's corner; withEvent also adds an event-list row.
    std::function<void(const QString& text, QWidget* parent, bool withEvent)> notice;

    static tagCCDParamCalls Device();
};

class CCDParam : public CMutiroleDialog
{
    Q_OBJECT
public:
    // The list rows (and stacked pages) of the groups.
    enum
    {
        RowVideo,
        RowWhiteBalance,
        RowExposure,
        RowWdr,
        RowDayNight,
        RowGamma,
        RowNoise,
        RowBackLight,
        RowOther,
        RowCount
    };

    // A slider's dynamic property: true while it shows a value other than the stored one, which
    // its range cannot hold; the user moving it clears it.
    static constexpr const char* s_pszStoredKept = "ccdStoredKept";

    explicit CCDParam(QWidget* parent, tagCCDParamCalls calls = tagCCDParamCalls::Device());
    ~CCDParam() override;

    // False (and nothing stored) for a negative user or the channel 0xFFFFFFFF.
    bool SetParams(const int& userId, const unsigned int& channel, const QByteArray& deviceName,
                   const Dizid::CameraPara& capability, const tagDEZ_CAMERAPARAMCFG& record);

    DizidUiForMac::Ui_CCDParamClass& Form() { return *m_pUi; }
    const tagDEZ_CAMERAPARAM_FIELDS& LoadedParam() const { return m_loadedParam; }
    const tagDEZ_CAMERAPARAM_FIELDS& WorkParam() const { return m_workParam; }

    // Copies the shown controls of every group into the working record.
    void TransCCDParam();
    // The typed exposure time lies within the custom range (or is not asked for).
    bool CheckCustomExposureTime() const;

signals:
    void RefreshStreamConfig();
    void LOPChangeReboot();
    void LCChangeReboot();
    void IsNedReboot();

public slots:
    void DialogCloseSlot() override;
    void OnListItemChanged(int row);
    void OnExposureTimeChanged(int index);
    void OnIrisModeChanged(int index);
    void OnWDRModeChanged(int index);
    void OnDayNightFilterChanged(int index);
    void OnGammaCorrectionChanged(int index);
    void OnBackLightChanged(int index);
    void OnDNRChanged(int index);
    void OnSave();
    void OnBtnDefault();
    // Confirm: writes the edits and closes; a refused or failed write keeps the dialog open.
    void OnConfirm();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The dialog frame around the form: Confirm, Cancel and the close key, every close asking
    // about what is not written.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void InitCCDParam();
    bool InitRow(int row);
    void ClearComboxValues();
    const Dizid::CameraParaChannelEntry* Entry() const;
    bool WriteRecord(const tagDEZ_CAMERAPARAM_FIELDS& fields);
    void RereadCapability();
    void ShowExposureTimeRefused();
    void Notice(const QString& text, bool withEvent = false);
    void EmitClosingSignals();
    // Collects the controls; with edits asks Save, Discard or Cancel.  False keeps the dialog
    // open with its edits.
    bool MayClose();
    // Writes the edits when there are any; false when refused or failed (the edits stay).
    bool WriteEdits(const QString& success);

    bool InitVideoParameters();
    void TransVideoParameters();
    bool InitWhiteBalance();
    void TransWhiteBalance();
    bool InitExposure();
    void TransExposure();
    bool InitWDR();
    void TransWDR();
    bool InitDayNightFilter();
    void TransDayNightFilter();
    bool InitGammaCorrection();
    void TransGammaCorrection();
    bool InitDigitalNoiseReduction();
    void TransDigitalNoiseReduction();
    bool InitBackLight();
    void TransBackLight();
    bool InitOther();
    void TransOther();
    // The Other group's list of a field: filled, shown when it has entries; the value it
    // selected (-1 for none) into initial unless it has no entries.
    bool InitOtherList(QWidget* label, QComboBox* list, const std::vector<int>& values, QString (*text)(int),
                       uint8_t stored, int* initial);
    void SetWdrLevelsEnabled(bool enabled);
    void SetDnrLevelsEnabled(bool enabled);
    void SetDnrDetailEnabled(bool enabled);
    void SetApertureEnabled(int irisMode);

    std::unique_ptr<DizidUiForMac::Ui_CCDParamClass> m_pUi;
    tagCCDParamCalls m_calls;
    CCallRunner* m_pRunner = nullptr;

    int m_iUserId = -1;
    unsigned int m_uChannel = 0xFFFFFFFF;
    QByteArray m_strDeviceName;
    Dizid::CameraPara m_capability;
    Dizid::CameraPara m_newCapability;
    unsigned int m_uCapabilityError = 0;
    int m_iEntryIndex = -1;
    bool m_bLoading = false;
    bool m_bClosing = false;     // the close asked already and goes on
    QWidget* m_pFrame = nullptr; // the frame set up around the form
    // The stored exposure time is neither listed nor within the custom range: it stays in the
    // record, and passes the custom time check, until the user picks an entry or types a time.
    bool m_bExposureTimeKept = false;
    bool m_bRefreshStream = false;
    bool m_bLocalOutputReboot = false;
    bool m_bLineEncodeReboot = false;
    int m_iInitPowerLineFrequency = 0;
    int m_iInitLocalOutput = 0;
    int m_iInitLineEncode = 0;
    uint8_t m_origPowerLineFrequency = 0;
    uint8_t m_origLocalOutput = 0;
    uint8_t m_origLineEncode = 0;
    tagDEZ_CAMERAPARAM_FIELDS m_loadedParam{};
    tagDEZ_CAMERAPARAM_FIELDS m_workParam{};
};
