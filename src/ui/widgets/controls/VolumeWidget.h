// The pop-up of the volume button: a vertical volume slider (the sound
// controller's 0..65535, unscaled) above a sound on/off button.  Fixed at
// 27 x 128 pixels; it closes like any pop-up on a click outside it.
#pragma once

#include <QFrame>

#include <memory>

namespace DizidUiForMac
{
class Ui_CVolumeWidgetUi;
}
class QSlider;
class QToolButton;

class CVolumeWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CVolumeWidget(QWidget* parent = nullptr);
    ~CVolumeWidget() override;

    void SetIcon(const QIcon& icon);
    void SetVolumeSliderEnable(bool enable);
    void SetVolumeValue(int value);
    int GetVolumeValue() const;

    QSlider* VolumeSlider() const;
    QToolButton* SoundButton() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<DizidUiForMac::Ui_CVolumeWidgetUi> m_pUi;
};
