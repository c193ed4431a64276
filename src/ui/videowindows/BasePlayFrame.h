// A frame whose interior is one video area (a display surface) inside a one-pixel border, and
// the selection border colours.  Base of the playback windows' frames.  UI thread only.
#pragma once

#include <QFrame>

namespace qDizid
{
class CVideoSurface;
}

class CBasePlayFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CBasePlayFrame(QWidget* parent = nullptr);
    ~CBasePlayFrame() override;

    // 1: yellow, selected; 0: black, not selected.
    void SetBorderColor(int color);
    bool IsSelected() const { return m_bSelected; }
    // What a player plays into: the video area's handle.
    void* GetPlayWndId() const;
    qDizid::CVideoSurface* VideoArea() const { return m_pVideoArea; }

protected:
    int m_nHBorder = 1;
    int m_nVBorder = 1;

private:
    qDizid::CVideoSurface* m_pVideoArea = nullptr;
    bool m_bSelected = false;
};
