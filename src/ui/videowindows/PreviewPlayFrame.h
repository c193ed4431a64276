// A live frame whose whole interior is one video area (margin-less grid); tells when the pointer
// enters and leaves.  The frame of the one-camera pop-up.  UI thread only.
#pragma once

#include "BasePreviewPlayFrame.h"

class CLiveWindowMark;

namespace qDizid
{
class CVideoSurface;
}

class CPreviewPlayFrame : public CBasePreviewPlayFrame
{
    Q_OBJECT
public:
    explicit CPreviewPlayFrame(QWidget* parent = nullptr);

    qDizid::CVideoSurface* VideoArea() const { return m_pVideoArea; }
    // What the frame says over its picture when it is not live (empty: nothing).
    QString StateMarkText() const;

signals:
    void MouseEnterSig();
    void MouseLeaveSig();

protected:
    bool event(QEvent* event) override;

private:
    qDizid::CVideoSurface* m_pVideoArea = nullptr;
    CLiveWindowMark* m_pMark = nullptr;
};
