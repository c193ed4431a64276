// The camera state window: for one camera of the live view, the recording, signal and hardware
// state of its channel, its bit rate and its connections, one row per sample (newest first, at
// most ten), sampled every ten seconds from StartUpdate until Escape, the close button or
// another camera stops it.  Return only hides the window: it goes on sampling, so showing it
// again for the same camera shows the rows collected meanwhile.
//
// Threads: UI thread.  Device reads never run on it: the first read of StartUpdate runs through
// CBusyCall, the periodic ones on a pool thread whose answer comes back queued (an answer for
// an earlier camera or after polling stopped is dropped).
#pragma once

#include "module/Public/Handle.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QString>

#include <cstdint>
#include <memory>

class QTimer;
class CTableView;

namespace DizidUiForMac
{
class Ui_CStreamStateClass;
}

namespace Dizid
{
class CStream;
}

// What one sample shows of the channel-state record.
struct tagStreamStateSample
{
    bool recording = false;
    bool signalLost = false;
    bool hardwareError = false;
    uint32_t bitRate = 0; // bits per second
    uint32_t linkCount = 0;
    uint32_t ipLinkCount = 0;
};

class CStreamStateWnd : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr int s_nMaxRows = 10;
    static constexpr int s_nRefreshMs = 10000;

    explicit CStreamStateWnd(QWidget* parent = nullptr);
    ~CStreamStateWnd() override;

    void SetHStream(const Dizid::CHandle<Dizid::CStream>& camera);
    // First sample at once when the table is empty; then polling every ten seconds.
    bool StartUpdate();
    void StopUpdate();
    Dizid::CHandle<Dizid::CStream> GetCurrentStream() const { return m_camera; }
    // The last error of the camera's device: (main << 16 | sub, detail); both 0 without one.
    void GetLastError(unsigned int& module, unsigned int& number) const;

    CTableView* Table() const;
    bool IsPolling() const;
    // "Bitrate(Kbps)" of a bit rate: bits / 1024, at least 1 for 1..1023.
    static QString BitRateText(uint32_t bitRate);

public slots:
    void UpdateStreamState();
    void ClickedCloseBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Answer
    {
        Sample,
        Failed,
        Gone // camera, channel or device deleted
    };
    static Answer Query(const Dizid::CHandle<Dizid::CStream>& camera, tagStreamStateSample& sample);
    void OnAnswer(quint64 generation, int answer, const tagStreamStateSample& sample);
    void InsertData(const tagStreamStateSample& sample);
    void StopAndEmpty();
    void ClearNames();
    void StopForGoneCamera();

    std::unique_ptr<DizidUiForMac::Ui_CStreamStateClass> m_pUi;
    Dizid::CHandle<Dizid::CStream> m_camera;
    QTimer* m_pTimer = nullptr;
    quint64 m_generation = 0; // bumped when the camera changes or polling stops
    bool m_bQueryRunning = false;
    int m_nRowWidth = 0; // the fitted row of state columns
};
