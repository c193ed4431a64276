// A window's remembered normal geometry and its switches between normal, "maximised"
// (placed over the screen's available area; the system's maximised state is never used)
// and full screen.  One per title bar.  UI thread only.
#pragma once

#include <QRect>

class QWidget;

class CWidgetSizeFactory
{
public:
    bool IsMaximized(QWidget* w) const;
    void ShowMaximized(QWidget* w);
    // Back to the remembered geometry, only from the maximised or full-screen state.
    void ShowNormal(QWidget* w);
    bool IsFullScreen(QWidget* w) const;
    void ShowFullScreen(QWidget* w);

    QRect NormalGeometry() const { return m_rcNormal; }

private:
    static QRect GlobalRect(QWidget* w);

    QRect m_rcNormal{0, 0, 0, 0};
};
