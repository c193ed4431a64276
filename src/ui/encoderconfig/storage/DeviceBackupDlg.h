// What the record/picture and device-log backup dialogs share: the device's backup disks in a
// box headed "Select backup device", the free space of the chosen one, a start, a poll every
// second, a stop.  The device calls run on the call runner (the disk list and the start under
// the busy dialog, each poll on its pool, one at a time); ending a backup releases its handle on
// a pool thread.  Ten polls in a row without an answer end the backup as abnormal.  While a
// backup runs the close button and a close event do nothing, and Confirm or Cancel ask first,
// then stop the backup before they close.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/BackupSdk.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QByteArray>

#include <functional>
#include <vector>

class CCallRunner;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class CDeviceBackupDlg : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr int s_nPollMilliseconds = 1000;

    CDeviceBackupDlg(QWidget* parent, tagBackupSdk sdk);
    ~CDeviceBackupDlg() override;

    bool IsRunning() const { return m_bRunning; }

public slots:
    void OnStartBackup();
    void OnStopBackup();
    void OnBackupOnTimer();
    void OnDiskChange();
    void OnClose();
    void OnSlotSettings();
    void OnCancel();

protected:
    // What the dialog tells the user; each dialog words and shows it its own way.
    enum class Message
    {
        NoDiskList,
        SelectDisk,
        StartRefused, // with the SDK's error
        Complete,
        Abnormal,
    };
    virtual void Tell(Message message, unsigned int error) = 0;
    // Whether to go on with a start onto a disk with that much free space.
    virtual bool AcceptsFreeSpace(int32_t) { return true; }
    // The start of the dialog's request onto the disk described; run on a worker.
    virtual std::function<int(const tagBackupSdk&, int login)> StartCall(const QByteArray& description) = 0;

    struct tagControls
    {
        QComboBox* disks = nullptr;
        QLabel* freeSpace = nullptr;
        QProgressBar* progress = nullptr;
        QPushButton* start = nullptr;
        QPushButton* stop = nullptr;
        std::vector<QWidget*> lockedWhileRunning; // the start button and the disk box among them
        bool diskToolTips = false;
    };
    // Called once by the dialog after its form is built.
    void SetControls(tagControls controls);
    void SetLoginId(int loginId) { m_nLoginId = loginId; }
    // Back to no backup and no disk list, then the list read again.
    void Prepare();
    void ReadDiskList();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FetchDisks(tagDEZ_BACKUP_DISK_LIST& list);
    // The chosen disk's free space read again; false (the box rebuilt) when it has gone.
    bool RefreshFreeSpace();
    void ShowPoll(bool answered, unsigned int state);
    // The end of a backup: reported, then the controls back and the handle released.
    void End(Message message);
    void Finish();
    void Release(int handle) const;
    void SetLocked(bool locked);
    // Before closing: a running backup is stopped once the user agrees; false to stay open.
    bool StopBeforeClosing();

    tagBackupSdk m_sdk;
    CCallRunner* m_pRunner;
    QTimer* m_pTimer = nullptr;
    tagControls m_controls;
    int m_nLoginId = -1;
    tagDEZ_BACKUP_DISK_LIST m_diskList{};
    bool m_bRunning = false;
    int m_nHandle = -1;
    int32_t m_nFreeSpaceMB = 0;
    bool m_bPolling = false;
    int m_nFailedPolls = 0;
};
