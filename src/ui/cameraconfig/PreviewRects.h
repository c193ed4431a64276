// The rectangles drawn over the camera preview: one tamper area (snapped to 16 pixels) or up to
// four privacy areas, drawn, selected, moved and resized with eight handles by the mouse.  The
// slots are in preview pixels over a drawing area of width x height; a slot is in use when its
// left is below its right and its top below its bottom.  Needs no device.  UI thread.
#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CPreviewRects
{
public:
    static constexpr int s_nSlots = 396;
    static constexpr int s_nCell = 16;
    static constexpr int s_nScopeRows = 64;
    static constexpr int s_nScopeColumns = 96;
    static constexpr int s_nGridColumns = 22;
    using MotionScope = std::array<std::array<uint8_t, s_nScopeColumns>, s_nScopeRows>;

    enum Mode
    {
        ModeTamper = 2,  // one rectangle, edges on 16-pixel steps
        ModePrivacy = 3, // up to four rectangles, slots 0 to 3
    };

    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    void SetArea(int width, int height);
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    QRect& Slot(int index) { return m_slots[size_t(index)]; }
    const QRect& Slot(int index) const { return m_slots[size_t(index)]; }
    void ClearSlots();
    static bool InUse(const QRect& slot) { return slot.left() < slot.right() && slot.top() < slot.bottom(); }
    int GetEmptyRect() const;
    int GetValidRectCount() const;
    int Selected() const { return m_nSelected; }
    void SetSelected(int index) { m_nSelected = index; }
    bool IsDrawing() const { return m_bDrawing; }

    // The mouse in the drawing modes; each answers the cursor to show, none to keep it.
    std::optional<Qt::CursorShape> Press(const QPoint& point);
    std::optional<Qt::CursorShape> Move(const QPoint& point);
    std::optional<Qt::CursorShape> Release(const QPoint& point);
    // Hover: finds the selected rectangle's handle under the point.
    Qt::CursorShape ReadyForZoom(const QPoint& point);

    static int Snap(int coordinate) { return coordinate / s_nCell * s_nCell; }
    // Moves the rectangle keeping its size within 0 .. limit - 1.
    static void MoveRect(QRect& rect, int dx, int dy, int limitX, int limitY);
    // Handle 0 to 7 (top-left, bottom-left, top-right, bottom-right, left, top, right, bottom):
    // where a press grabs it, and the square drawn for it.
    static QRect HandleHitArea(const QRect& slot, int handle);
    static QRect HandleSquare(const QRect& rect, int handle);

    // Draws the rectangles of the mode for one picture on the surface's painter.
    void Draw(void* context) const;

    // One byte per 16-pixel cell of the first rows x 22 columns.
    MotionScope TransRectAreaToMotionScope(int rows) const;
    void TranMotionScopeToRectArea(const MotionScope& scope, int rows);

private:
    int MaxInUse() const { return m_nMode == ModeTamper ? 1 : 4; }
    void SnapEdges(QRect& slot) const;
    void Resize(const QPoint& point);
    void DrawTamper(void* context) const;
    void DrawPrivacy(void* context) const;
    void DrawEightRects(void* context, const QRect& rect) const;

    int m_nMode = ModePrivacy;
    int m_nWidth = 352;
    int m_nHeight = 288;
    std::array<QRect, s_nSlots> m_slots{};
    int m_nSelected = -1;
    bool m_bInside = false;
    int m_nMoveIndex = -1;
    QPoint m_lastMove;
    int m_nResizeIndex = -1;
    int m_nHandle = -1;
    bool m_bResizing = false;
    QPoint m_lastResize;
    int m_nNewIndex = -1;
    bool m_bDrawing = false;
    QPoint m_start;
};
