// A thumbnail strip: a row of 56 x 40 pictures (59 pixels apart) scrolled
// sideways by two arrow buttons, with a floating caption under the picture the
// user presses.  The strip is drawn off screen after every change and copied
// to the screen when painted.  UI thread only.
#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>

class CPushButton;
class CTransparentLabel;

class CPhotoBrowser : public QFrame
{
    Q_OBJECT

public:
    explicit CPhotoBrowser(QWidget* parent = nullptr);

    void AddPhoto(QPixmap& photo);
    void Clear();
    void SetLabelText(const QString& text);

    int HiddenLeft() const { return m_nHiddenLeft; }
    int HiddenRight() const { return m_nHiddenRight; }
    // The index of the picture under the last press, or -1.
    int PressedIndex() const;

public slots:
    void MoveLeft();
    void MoveRight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int VisibleWidth() const { return width() - 54; }
    int ThumbnailLeft(int index) const;
    void FitHiddenRight();
    void Redraw();
    void DrawBackground(QPainter& painter) const;
    void DrawThumbnails(QPainter& painter);
    void PlaceCaption(const QRect& frame);

    QList<QPixmap> m_thumbnails;
    int m_nTotalWidth = 0;
    int m_nHiddenLeft = 0;
    int m_nHiddenRight = 0;
    int m_nPressX = -1;
    QPixmap m_strip;
    CPushButton* m_pLeftButton;
    CPushButton* m_pRightButton;
    CTransparentLabel* m_pCaption;
};
