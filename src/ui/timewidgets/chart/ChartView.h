// The widget the single-camera timelines draw on: a back-buffered axis panel with the tiled
// background, the camera name at the top left, the yellow play cursor through the middle of the
// plot and the play time above it.  In the large layout it shows step and zoom buttons and only
// turns their presses into signals.  Handles no input itself: its timeline filters its events.
// UI thread only.
#pragma once

#include "ui/timewidgets/chart/BufferedChart.h"

#include <QBrush>

class CDelayButton;
class QFontMetrics;
class CPushButton;

class CChartView : public CBufferedChart
{
    Q_OBJECT
public:
    static constexpr int LeftMargin = 24;
    static constexpr int NormalRightMargin = 8;
    static constexpr int LargeRightMargin = 100;

    explicit CChartView(QWidget* parent = nullptr);
    ~CChartView() override;

    void DrawBackground(QPainter* painter) override;
    // Margins and buttons only; the owner asks for a redraw, the buttons move at the next resize.
    void ShowMaxsize();
    void ShowNormalSize();
    bool IsMaxsize() const { return m_nRightMargin == LargeRightMargin; }
    void SetCameraName(const QString& name) { m_strCameraName = name; }
    const QString& CameraName() const { return m_strCameraName; }
    // The name as painted: elided to the room left of the play time.
    QString ShownCameraName(const QFontMetrics& metrics) const;

    CDelayButton* MoveLeftButton() const { return m_pMoveLeftBtn; }
    CDelayButton* MoveRightButton() const { return m_pMoveRightBtn; }
    CPushButton* ZoomInButton() const { return m_pZoomInBtn; }
    CPushButton* ZoomOutButton() const { return m_pZoomOutBtn; }

protected:
    QRect PlotRectFor(const QSize& size) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CDelayButton* MakeMoveButton(const char* name, const QString& picture);
    CPushButton* MakeZoomButton(const char* name, const QString& picture);
    void SetButtonsVisible(bool visible);

    CDelayButton* m_pMoveLeftBtn;
    CDelayButton* m_pMoveRightBtn;
    CPushButton* m_pZoomInBtn;
    CPushButton* m_pZoomOutBtn;
    int m_nLeftMargin = LeftMargin;
    int m_nRightMargin = NormalRightMargin;
    QString m_strCameraName;
    QBrush m_backgroundBrush;
};
