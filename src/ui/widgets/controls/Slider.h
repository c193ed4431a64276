// A slider with optional named levels (three or more tick strings), its own
// painting of the level strings and optional value tips while clicked, dragged
// or hovered.  A groove click and a handle release snap to the nearest level;
// keyboard and wheel move the value freely (the base slider's handling).
//
// Signals: SignalSliderChangedReleased(value) on a release that changed the value,
// before any snapping; SignalLevelChanged(level) when a click, a release or
// OnSetLevel moves the slider to another level.  UI thread only.
#pragma once

#include <QSlider>
#include <QStringList>

class CSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);
    CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void InitSlider();
    void SetTickStrings(const QStringList& strings);
    void SetShowTicks(bool show);
    void SetShowToolTip(bool show);

    int GetValueByLevel(int level) const;
    int GetNearValue(int value) const;
    int GetLevelByValue(int value) const;
    int GetPick(const QPoint& point) const;
    int PixelPosToRangeValue(int pixel) const;

public slots:
    void OnSetLevel(int level);

signals:
    void SignalLevelChanged(int level);
    void SignalSliderChangedReleased(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasLevels() const { return m_tickStrings.size() >= 3; }
    int NearLevel(int value) const;
    // The tip text for a value: the number, or the nearest level's string.
    QString TipText(int value) const;
    void ShowTip(const QPoint& globalPos, const QString& text);
    QRect SubControlRect(int subControl) const;
    // The value under a point: by the drag's grip, else at the handle's centre.
    int ValueUnder(const QPoint& pos, bool draggingHandle) const;
    void PressGroove(const QPoint& pos, const QPoint& globalPos);
    void PressHandle(const QPoint& pos);
    void PaintTickStrings(QPainter& painter) const;

    QStringList m_tickStrings;
    int m_nPressedControl = 0; // QStyle::SubControl
    int m_nClickOffset = 0;
    bool m_bShowTicks = false;
    bool m_bShowToolTip = false;
    int m_nPressValue = -1;
};
