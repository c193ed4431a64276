#include "ui/alarms/panel/AlarmDataBackup.h"

namespace
{
CAlarmData Key(int kind, int source, unsigned int deviceLSH, unsigned int channelLSH, long time,
               const QString& detail)
{
    return CAlarmData{kind, source, deviceLSH, channelLSH, time, detail};
}
} // namespace

bool operator==(const CAlarmData& a, const CAlarmData& b)
{
    return a.iKind == b.iKind && a.iSource == b.iSource && a.uDeviceLSH == b.uDeviceLSH &&
           a.uChannelLSH == b.uChannelLSH && a.lAlarmTime == b.lAlarmTime && a.strDetail == b.strDetail;
}

CAlarmDataBackup::~CAlarmDataBackup()
{
    qDeleteAll(m_keys);
    m_keys.clear();
    m_comments.clear();
}

void CAlarmDataBackup::BackupAlarmData(int kind, int source, unsigned int deviceLSH, unsigned int channelLSH,
                                       long time, const QString& detail, QString comment)
{
    const CAlarmData key = Key(kind, source, deviceLSH, channelLSH, time, detail);
    const int index = Find(key);
    if (comment.isEmpty())
    {
        if (index >= 0)
            RemoveAt(index);
        return;
    }
    if (index >= 0)
    {
        m_comments[index] = comment;
        return;
    }
    m_keys.append(new CAlarmData(key));
    m_comments.append(comment);
}

QString CAlarmDataBackup::FindAlarmComment(int kind, int source, unsigned int deviceLSH,
                                           unsigned int channelLSH, long time, const QString& detail)
{
    const int index = Find(Key(kind, source, deviceLSH, channelLSH, time, detail));
    if (index < 0)
        return {};
    const QString comment = m_comments.at(index);
    RemoveAt(index);
    return comment;
}

void CAlarmDataBackup::RemoveBackup(int kind, int source, unsigned int deviceLSH, unsigned int channelLSH,
                                    long time, const QString& detail)
{
    const int index = Find(Key(kind, source, deviceLSH, channelLSH, time, detail));
    if (index >= 0)
        RemoveAt(index);
}

int CAlarmDataBackup::Find(const CAlarmData& key) const
{
    for (int index = 0; index < m_keys.size(); ++index)
    {
        if (*m_keys.at(index) == key)
            return index;
    }
    return -1;
}

void CAlarmDataBackup::RemoveAt(int index)
{
    delete m_keys.takeAt(index);
    m_comments.removeAt(index);
}
