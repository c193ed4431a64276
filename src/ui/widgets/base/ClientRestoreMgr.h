// The saved window layout (ClientRestore.xml): the windows read at start-up (read
// records) and the window frames that exist now (live records), written at exit.
// Reached through CUiSingleton<ClientRestoreMgr>::Instance().
//
// Threads: user-interface thread only; it uses the shared XML document, so no other
// XML access may run during LoadXml or SaveXml.
#pragma once

#include "module/Public/ClientCodes.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <vector>

class CClientReaderProperty;
class CClientWriterProperty;
class QWidget;

class ClientRestoreMgr
{
public:
    using FrameType = qDizid::struFrameTypeData::FrameType;

    ClientRestoreMgr() = default;
    virtual ~ClientRestoreMgr();
    ClientRestoreMgr(const ClientRestoreMgr&) = delete;
    ClientRestoreMgr& operator=(const ClientRestoreMgr&) = delete;

    // Appends one read record per "Views" element; false (adding nothing) when the file
    // cannot be read or parsed.
    bool LoadXml(const QString& path);
    // Writes one "Views" element per live record; false when the file could not be
    // written (the old file is then left as it was).
    bool SaveXml(const QString& path) const;
    // Destroys every record; parentless window frames of live records are deleted.
    void Clear();
    bool IsLoaded() const { return m_bLoaded; }

    int GetReaderCount() const { return static_cast<int>(m_vecReader.size()); }
    CClientReaderProperty* GetReaderProperty(int index) const;
    // The record moved to (0, 0) on screen 0 when it lies entirely off its screen.
    CClientReaderProperty* GetAvailableReaderProperty(int index);
    bool IsHasValue(FrameType type) const;
    int GetYByScreenNum(int screen, int y) const;
    QPoint GetPointByScreenNum(int screen, const QPoint& point) const;

    void RecordWnd(int id, QWidget* window, QWidget* parentWindow);
    // Forgets the record without touching its windows.
    void RemoveWnd(int id);
    QWidget* GetWndById(int id) const;
    QWidget* GetParentWndById(int id) const;
    int FindValue(FrameType type) const;
    QWidget* GetWndByValue(FrameType type) const;
    QWidget* GetParentWndByValue(FrameType type) const;
    void SetCurrentValue(int id, FrameType type);
    FrameType GetCurrentValue(int id) const;
    // Takes the type out of every record up to and including the one with the id, then
    // inserts it there at index (clamped).
    void InsertValue(int id, int index, FrameType type);
    void RemoveValue(int id, FrameType type);
    void MoveValue(int id, int from, int to);
    QList<FrameType> Values(int id) const;

private:
    CClientWriterProperty* FindWriter(int id) const;
    CClientWriterProperty* FindWriterByValue(FrameType type) const;

    std::vector<CClientReaderProperty*> m_vecReader;
    std::vector<CClientWriterProperty*> m_vecWriter;
    bool m_bLoaded = false;
};
