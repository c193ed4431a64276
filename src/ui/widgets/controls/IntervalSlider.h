// The playback speed slider of the event pages: seven steps "1/8x" to "8x" on
// the range 0..96 (48 is "1x"); a release snaps to the nearest step and emits
// SetMultiple(step index).  UI thread only.
#pragma once

#include <QFrame>

class CIntervalLabel;
class CVideoSlider;

class CIntervalSlider : public QFrame
{
    Q_OBJECT

public:
    explicit CIntervalSlider(QWidget* parent = nullptr);

    // Back to the middle step ("1x") without a signal.
    void Reset();
    CVideoSlider* Slider() const { return m_pSlider; }

public slots:
    void OnSliderReleased();

signals:
    void SetMultiple(int iMultiple);

private:
    CVideoSlider* m_pSlider;
    CIntervalLabel* m_pLabel;
};
