// A picture-only button (the buttons inside line edits): draws its pixmap centred and, while
// auto-hide is on, with the icon opacity, which AnimateShow fades over 160 ms.
#pragma once

#include <QPixmap>
#include <QPushButton>

class CIconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bAutoHide READ IsAutoHide WRITE SetAutoHide)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)
public:
    explicit CIconButton(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const { return m_pixmap; }
    void SetIconOpacity(float opacity);
    float GetIconOpacity() const { return m_fIconOpacity; }
    void SetAutoHide(bool autoHide) { m_bAutoHide = autoHide; }
    bool IsAutoHide() const { return m_bAutoHide; }
    void AnimateShow(bool show);

    static int FadeMilliseconds() { return 160; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fIconOpacity = 1.0f;
    bool m_bAutoHide = false;
    QPixmap m_pixmap;
};
