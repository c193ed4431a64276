// Plays the alarm sound of a kind once, from the four sound files of the system settings
// (read at each play).  A play never blocks: the file is loaded and played by Qt Multimedia,
// and with no sound device (or a missing file) nothing is heard and nothing is reported.
// UI thread.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

class CAlarmSound : public QObject
{
    Q_OBJECT
public:
    explicit CAlarmSound(QObject* parent = nullptr);

    // Starts one play of the kind's sound; false when the kind has none or its file is not set.
    bool Play(int kind);
    // The absolute file of a kind's sound as the settings give it now; empty for none.
    static QString SoundFile(int kind);

    // What was asked to play (for checks): the count and the last file.
    int PlayCount() const { return m_nPlays; }
    const QString& LastFile() const { return m_lastFile; }

private:
    QSoundEffect* Effect(const QString& file);

    QHash<QString, QSoundEffect*> m_effects;
    int m_nPlays = 0;
    QString m_lastFile;
};
