// The live alarm list: one red row on top per alarm that starts or ends, at most 1000 rows,
// eight columns (ID, time, source, detail, content, preview button, e-mail button, comment).
// A stop row takes the ID and comment of its start row when that is still listed.  Item data
// roles: AlarmRoles.h.
//
// Registered with the alarm manager as a listener of every device and channel from the end of
// its constructor to its destructor.
// Threads: Receive and ReceiveFinishAlarm run on the alarm centre's threads; they only copy the
// record into a CAlarmInfoEvent posted to the model.  Rows, flags and signals belong to the UI
// thread (customEvent).  Events still queued at destruction are discarded with the model.
#pragma once

#include "module/Alarm/Core/Center/AlarmListener.h"

#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>

class CAlarmInfoEvent;
class CAlarmSound;

class CAlarmModel : public QStandardItemModel, public Dizid::CAlarmListener
{
    Q_OBJECT
public:
    static constexpr int kMaxRows = 1000;
    static constexpr int kCommentLength = 64;

    explicit CAlarmModel(QObject* parent = nullptr);
    ~CAlarmModel() override;

    void Receive(const Dizid::CAlarmInfo* info) override;
    void ReceiveFinishAlarm(const Dizid::CAlarmInfo* info) override;
    // A repeat merged into a live alarm: its start row counts the arrivals.
    void ReceiveRepeat(const Dizid::CAlarmInfo* info, uint32_t arrivals) override;

    // Column-5 indexes of the start rows of camera alarms, oldest (lowest ID) first.
    QList<QModelIndex> GetValidPreviewIndexs() const;
    // No rows; the next alarm gets ID 1.
    void ClearAlarm();
    // The row said in one line, as the panel's notice shows it: where the alarm came from (its
    // detail: device, camera, input or disks) before its content ("Motion Detection Alarm Start").
    QString NoticeText(int row) const;

    void SetOpenVoice(bool on) { m_bVoice = on; }
    bool IsVoiceOpened() const { return m_bVoice; }
    void SetAutoPreview(bool on) { m_bAutoPreview = on; }
    bool IsAutoPreview() const { return m_bAutoPreview; }
    CAlarmSound& Sound() const { return *m_pSound; }
    // A cell's tool tip is its whole text: the fixed column widths elide the longer ones.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    // A start row of a camera alarm was added.
    void SignalUpdateAlarm();
    // Right after SignalUpdateAlarm while automatic preview is on.
    void SignalOutoPreview();

protected:
    void customEvent(QEvent* event) override;

private:
    void AddRow(const CAlarmInfoEvent& event);
    void ShowArrivals(const CAlarmInfoEvent& event);
    // The row of the start of a finishing alarm, or -1.
    int FindStartRow(const Dizid::CAlarmInfo& info, const QString& timeText) const;

    CAlarmSound* m_pSound;
    int m_nId = 0;
    bool m_bVoice = false;
    bool m_bAutoPreview = false;
};
