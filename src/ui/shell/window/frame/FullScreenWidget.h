// A container that can turn itself into a full-screen window and back (Escape leaves).
// UI thread only.
#pragma once

#include <QWidget>

class CFullScreenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent);

    void SetFullScreen(bool on);
    void EnterFullScreen() { SetFullScreen(true); }
    void ExitFullScreen() { SetFullScreen(false); }

public slots:
    void OnChangeScreen() { SetFullScreen(!isFullScreen()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::WindowFlags m_savedTypeBits;
};
