// The operator's comments on live alarms, kept so that an alarm's comment reaches the row of
// its end even when the row of its start is gone (cleared, or dropped at the row limit).
// Memory only, unbounded; UI thread.
#pragma once

#include <QList>
#include <QString>

// The key of a kept comment: the six fields that name one alarm of the list.
struct CAlarmData
{
    int iKind = 0;
    int iSource = 0;
    unsigned int uDeviceLSH = 0;
    unsigned int uChannelLSH = 0;
    long lAlarmTime = 0;
    QString strDetail;
};

bool operator==(const CAlarmData& a, const CAlarmData& b);

class CAlarmDataBackup
{
public:
    CAlarmDataBackup() = default;
    ~CAlarmDataBackup();
    CAlarmDataBackup(const CAlarmDataBackup&) = delete;
    CAlarmDataBackup& operator=(const CAlarmDataBackup&) = delete;

    // A non-empty comment replaces the one of an equal key or is added; an empty one removes it.
    void BackupAlarmData(int kind, int source, unsigned int deviceLSH, unsigned int channelLSH, long time,
                         const QString& detail, QString comment);
    // The kept comment of the key, taken out of the back-up; empty when none.
    QString FindAlarmComment(int kind, int source, unsigned int deviceLSH, unsigned int channelLSH, long time,
                             const QString& detail);
    void RemoveBackup(int kind, int source, unsigned int deviceLSH, unsigned int channelLSH, long time,
                      const QString& detail);
    int Count() const { return m_keys.size(); }

private:
    int Find(const CAlarmData& key) const;
    void RemoveAt(int index);

    QList<CAlarmData*> m_keys;
    QList<QString> m_comments;
};
