// The playback windows of the event search page as one group: each window's index, the focus
// window with its yellow border, and the per-index lists the page keeps with them.  UI thread.
#pragma once

#include "module/Public/Handle.h"

#include <QMap>
#include <QObject>

#include <vector>

class CPlayWndGroupMember;

namespace Dizid
{
class CStream;
}

class CPlayWndGroup : public QObject
{
    Q_OBJECT
public:
    explicit CPlayWndGroup(QObject* parent = nullptr) : QObject(parent) {}
    ~CPlayWndGroup() override;

    // Empties the group, then gives the windows the indexes 0, 1, 2, ... in order.
    void AddPlay(const std::vector<CPlayWndGroupMember*>& windows);
    void AddPlay(CPlayWndGroupMember* window, int index);
    // Index of the focus window, -1 when none (or not in the group).
    int GetFocusId() const;
    int GetId(CPlayWndGroupMember* window) const;
    // Moves the focus (and the yellow border) to the window; nothing for null or the focus window.
    void NextSelectState(CPlayWndGroupMember* window);
    void SetAllPerIndex(const std::vector<unsigned int>& values,
                        const std::vector<Dizid::CHandle<Dizid::CStream>>& cameras);
    const std::vector<unsigned int>& PerIndexValues() const { return m_values; }
    const std::vector<Dizid::CHandle<Dizid::CStream>>& PerIndexCameras() const { return m_cameras; }

signals:
    void Clicked(int iId);

private:
    void Clear();

    QMap<CPlayWndGroupMember*, int> m_windows;
    std::vector<unsigned int> m_values;
    std::vector<Dizid::CHandle<Dizid::CStream>> m_cameras;
    CPlayWndGroupMember* m_pFocus = nullptr;
};
