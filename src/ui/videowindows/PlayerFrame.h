// The frame of a playback window: a video area and a floating button bar (its own frameless
// window over the frame's lower edge) that opens when the pointer enters, if the client-wide
// tool-bar switch allows, and closes when the pointer leaves the frame.  UI thread only.
#pragma once

#include "BasePlayFrame.h"

class CPlayWndBottom;

class CPlayerFrame : public CBasePlayFrame
{
    Q_OBJECT
public:
    explicit CPlayerFrame(QWidget* parent = nullptr);

    void SetShowSlider(bool show);
    void SetBottomHeight(int height) { m_nBottomHeight = height; }
    bool IsShowBottom() const;
    CPlayWndBottom* Bottom() const { return m_pBottom; }
    // On or outside the frame's one-pixel edge.
    bool IsOutBorder(const QPoint& point) const;

signals:
    void SignalShow();
    void SignalHide();

protected:
    virtual void ShowEvent() {}
    virtual void HideEvent() {}
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowBar();
    void HideBar();
    void PlaceBar(int width, int height, int lift);

    CPlayWndBottom* m_pBottom = nullptr;
    int m_nBottomHeight = 28;
    bool m_bShowBar = true;
};
