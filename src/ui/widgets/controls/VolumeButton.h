// The sound button of the live-view and playback tool bars.  A press opens a
// pop-up above it with the volume slider and a sound on/off button.  It keeps
// no sound state beyond what its owner reports: the owner answers
// SignalVoiceOpened by switching its player's sound and calls SetVoiceOpened
// with the result, and answers SignalVolumeValueChanged by setting the volume.
// The slider is enabled exactly while the sound is reported on.  UI thread only.
#pragma once

#include <QToolButton>

class CVolumeWidget;

class CVolumeButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CVolumeButton(QWidget* parent = nullptr);

    // Icon of the button and of the pop-up's sound button.
    void setIcon(const QIcon& icon);
    void SetPopupIcon(const QIcon& icon);
    // Moves the slider without SignalVolumeValueChanged.
    void SetVolumeValue(int value);
    int GetVolumeValue() const;
    void SetVoiceOpened(bool opened);
    bool VoiceIsOpened() const { return m_bVoiceOpened; }
    // Refreshes the slider from the sound controller and opens the pop-up above the button.
    void ShowVolumeWidget();
    CVolumeWidget* Popup() const { return m_pPopup; }

public slots:
    void OnVolumnBtnClicked();

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalVoiceOpened(bool bOpened);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPoint PopupPosition() const;

    CVolumeWidget* m_pPopup;
    bool m_bVoiceOpened = false;
};
