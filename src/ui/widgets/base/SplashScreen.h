// The start-up picture with a progress message and a version line.  A click does not
// hide it.
#pragma once

#include <QColor>
#include <QSplashScreen>

class CSplashScreen : public QSplashScreen
{
public:
    explicit CSplashScreen(const QPixmap& pixmap);

    // Shows the message and lets it paint while the caller keeps working (user input
    // waits).
    void SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& colour);
    void SetVersionInfo(const QString& text);

protected:
    void drawContents(QPainter* painter) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RepaintNow();

    QString m_strMessage;
    QString m_strVersion;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QColor m_colour = Qt::black;
};
