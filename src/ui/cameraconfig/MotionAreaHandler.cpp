#include "ui/cameraconfig/MotionAreaHandler.h"

#include "ui/widgets/controls/DrawWithOpenGL.h"

#include <algorithm>

CMotionAreaHandler::CMotionAreaHandler(QObject* parent) : QObject(parent) {}

void CMotionAreaHandler::SetGridInfo(const QRect& grid, int rows, int columns)
{
    m_grid = grid;
    m_nRows = std::max(rows, 0);
    m_nColumns = std::max(columns, 0);
    m_bDragging = false;
    m_cells = QVector<bool>(m_nRows * m_nColumns, false);
    m_cellRects.clear();
    if (m_nRows == 0 || m_nColumns == 0)
        return;
    const int width = grid.width();
    const int height = grid.height();
    const int cellWidth = width / m_nColumns;
    const int lastWidth = width - cellWidth * (m_nColumns - 1);
    const int cellHeight = height / m_nRows;
    const int lastHeight = height - cellHeight * (m_nRows - 1);
    m_cellRects.reserve(m_cells.size());
    for (int row = 0; row < m_nRows; ++row)
    {
        for (int column = 0; column < m_nColumns; ++column)
        {
            const int w = column == m_nColumns - 1 ? lastWidth : cellWidth;
            const int h = row == m_nRows - 1 ? lastHeight : cellHeight;
            m_cellRects.push_back(QRect(column * cellWidth, row * cellHeight, w, h));
        }
    }
}

bool CMotionAreaHandler::SetCellInfo(const QVector<bool>& cells)
{
    if (cells.size() != m_cells.size())
        return false;
    m_cells = cells;
    return true;
}

void CMotionAreaHandler::SetAllCellEnable(bool set)
{
    m_cells.fill(set);
}

int CMotionAreaHandler::GetCellPosition(const QPoint& point) const
{
    for (int i = 0; i < m_cellRects.size(); ++i)
    {
        if (m_cellRects[i].contains(point))
            return i;
    }
    return -1;
}

QPoint CMotionAreaHandler::Clamped(const QPoint& point) const
{
    return {std::clamp(point.x(), m_grid.left(), std::max(m_grid.left(), m_grid.right())),
            std::clamp(point.y(), m_grid.top(), std::max(m_grid.top(), m_grid.bottom()))};
}

void CMotionAreaHandler::DragBegin(const QPoint& point)
{
    if (GetCellPosition(point) < 0)
        return;
    m_bDragging = true;
    m_dragStart = point;
    m_dragCurrent = point;
}

void CMotionAreaHandler::DragMove(const QPoint& point)
{
    const QPoint clamped = Clamped(point);
    if (GetCellPosition(clamped) >= 0)
        m_dragCurrent = clamped;
}

void CMotionAreaHandler::DragEnd(const QPoint& point)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    const int start = GetCellPosition(m_dragStart);
    const int end = GetCellPosition(Clamped(point));
    if (start < 0 || end < 0)
        return;
    const bool value = !m_cells[start];
    const int firstRow = std::min(start, end) / m_nColumns;
    const int lastRow = std::max(start, end) / m_nColumns;
    const int firstColumn = std::min(start % m_nColumns, end % m_nColumns);
    const int lastColumn = std::max(start % m_nColumns, end % m_nColumns);
    for (int row = firstRow; row <= lastRow; ++row)
    {
        for (int column = firstColumn; column <= lastColumn; ++column)
            m_cells[row * m_nColumns + column] = value;
    }
}

QRect CMotionAreaHandler::DragBlock() const
{
    return QRect(
        QPoint(std::min(m_dragStart.x(), m_dragCurrent.x()), std::min(m_dragStart.y(), m_dragCurrent.y())),
        QPoint(std::max(m_dragStart.x(), m_dragCurrent.x()), std::max(m_dragStart.y(), m_dragCurrent.y())));
}

void CMotionAreaHandler::DrawRectWithOpenGL(void* context, int width, int height) const
{
    CDrawWithOpenGL draw;
    draw.SetContext(context);
    draw.SetLineWidth(1);
    for (int i = 0; i < m_cells.size(); ++i)
    {
        if (!m_cells[i])
            continue;
        draw.SetColor(255, 0, 0);
        draw.DrawRect(m_cellRects[i].topLeft(), m_cellRects[i].bottomRight(), width, height);
    }
    if (!m_bDragging)
        return;
    const QRect block = DragBlock();
    draw.DrawRect(block.topLeft(), block.bottomRight(), width, height);
    draw.SetColor(0, 255, 0);
    draw.DrawSolidRect(block.topLeft(), block.bottomRight(), width, height);
}
