// The modal "System Option" dialog: general options, folders, alarm sound files and the SMTP
// account.  It edits copies of the core's two settings records through one field table and hands
// a record to the core only when the database has taken it: a failed save leaves the core's
// settings as they were and the dialog open with the user's values.  The title bar builds a fresh
// dialog for every opening.  Page 0 General, 1 File, 2 Alarm Sound, 3 Email.
//
// What a save or reset needs at once goes through Effects() (the device connect time-out, the
// daily time synchronisation, the sound preview): the program's real calls by default, tests
// replace them.  The e-mail password is never shown: its field starts empty and an empty field
// keeps the stored one, unless the server, port or user name changed: then it must be typed again.  A save
// whose database write failed says so; a confirmed save on closing that fails keeps the dialog open.  The
// test mail runs on a pool thread.  UI thread.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordSet.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>

namespace Dizid
{
struct tagSystemParamData;
} // namespace Dizid

namespace DizidUiForMac
{
class Ui_CSystemOptionWidget;
} // namespace DizidUiForMac

class QSoundEffect;

class CSystemOptionWidget : public CBaseDialog
{
    Q_OBJECT
public:
    enum Page
    {
        GeneralPage = 0,
        FilePage = 1,
        AlarmSoundPage = 2,
        EmailPage = 3,
    };

    struct tagEffects
    {
        std::function<void(unsigned int milliseconds)> setConnectTime; // empty: DEZ_SetConnectTime
        std::function<void(bool on)> switchSyncTime;                   // empty: the sync manager
        std::function<void(const QString& path)> playSound;            // empty: QSoundEffect
    };
    static tagEffects& Effects();

    explicit CSystemOptionWidget(QWidget* parent);
    ~CSystemOptionWidget() override;

    // Whether the controls differ from the stored settings.
    bool IsChanged();
    bool IsClose();

public slots:
    void OnClickSytemOption(int page);
    void OnShowSystemOption(int page);
    void OnDisplayScaleChanged();

signals:
    void SignalDisplayScaleChanged();
    // A test mail ended: true when it was sent.
    void SignalTestEmailFinished(bool sent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // False when a check refused the values or the database write failed.
    bool OnSave();
    void OnDefault();
    void OnClose();
    void OnBtnMotionClicked();
    void OnBtnVideoClicked();
    void OnBtnAlarmClicked();
    void OnBtnDeviceClicked();
    void OnBtnTestEmailClicked();
    void OnChkAutoSyncTime();

private:
    // What a save or reset changed that needs more than the stored value.
    struct tagSavedChanges
    {
        bool video = false;
        bool play = false;
        bool network = false;
        bool autoSync = false;
        bool displayScale = false;
    };

    void SetupControls();
    void ConnectControls();
    void ConnectDisplayScaleReceivers();
    void FillInformation();
    void BuildFields();
    void LoadRecords();
    void RefuseField(const tagInvalidField& invalid);
    // False (with the field's tip shown) when the typed account cannot be tried.
    bool CheckTestMailFields();
    void ConfirmFolders();
    static tagSavedChanges Differences(const Dizid::tagSystemParamData& after,
                                       const Dizid::tagSystemParamData& before);
    tagSavedChanges ChangesToSave() const;
    void ApplyImmediateEffects(const tagSavedChanges& changes);
    void Announce(const QString& head, const tagSavedChanges& changes);
    void PlaySound(class CPathComboBox* field);
    static void SetConnectTime(int networkPerformance);
    static void SwitchSyncTime(bool on);

    std::unique_ptr<DizidUiForMac::Ui_CSystemOptionWidget> m_pUi;
    CRecordSet m_records;
    CRecordCopy* m_pSystem = nullptr;
    CRecordCopy* m_pAccount = nullptr;
    CFieldTable m_fields;
    bool m_bClosing = false;
    QSoundEffect* m_pSound = nullptr;
};
