// The motion-area grid of the camera preview: 16-pixel cells over the video (22 columns by 18
// or 15 rows); a click toggles a cell, a drag sets a block of cells to the inverse of the cell
// it started on; set cells are outlined in red, the block being dragged filled in green.
// Needs no device.  UI thread (drawing happens in the preview's paint).
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

class CMotionAreaHandler : public QObject
{
public:
    explicit CMotionAreaHandler(QObject* parent = nullptr);

    // Sets the geometry and clears every cell.  The cells start at pixel (0, 0); the last column
    // and row take the remainder of the grid's width and height.
    void SetGridInfo(const QRect& grid, int rows, int columns);
    // Row-major cells, rows x columns of them; a vector of another size is refused.
    bool SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells) const { cells = m_cells; }
    void SetAllCellEnable(bool set);
    // The first cell whose rectangle holds the point (edges included); -1 for none.
    int GetCellPosition(const QPoint& point) const;
    QRect CellRect(int index) const { return m_cellRects.value(index); }
    int Rows() const { return m_nRows; }
    int Columns() const { return m_nColumns; }

    void DragBegin(const QPoint& point);
    void DragMove(const QPoint& point);
    void DragEnd(const QPoint& point);
    bool IsDragging() const { return m_bDragging; }
    // The block being dragged, in window pixels.
    QRect DragBlock() const;

    // Draws the overlay for one picture; context is the surface's painter, width and height the
    // area the drawing maps onto.
    void DrawRectWithOpenGL(void* context, int width, int height) const;

private:
    QPoint Clamped(const QPoint& point) const;

    QRect m_grid;
    int m_nRows = 0;
    int m_nColumns = 0;
    QPoint m_dragStart;
    QPoint m_dragCurrent;
    bool m_bDragging = false;
    QVector<bool> m_cells;
    QVector<QRect> m_cellRects;
};
