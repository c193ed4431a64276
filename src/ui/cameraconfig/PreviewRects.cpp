#include "ui/cameraconfig/PreviewRects.h"

#include "ui/widgets/controls/DrawWithOpenGL.h"

#include <algorithm>
#include <cstdlib>

namespace
{

enum Side
{
    SideLow,
    SideHigh,
    SideMiddle,
};

struct tagHandle
{
    Side x;
    Side y;
    Qt::CursorShape cursor;
};

const tagHandle s_handles[] = {
    {SideLow, SideLow, Qt::SizeFDiagCursor},   {SideLow, SideHigh, Qt::SizeBDiagCursor},
    {SideHigh, SideLow, Qt::SizeBDiagCursor},  {SideHigh, SideHigh, Qt::SizeFDiagCursor},
    {SideLow, SideMiddle, Qt::SizeHorCursor},  {SideMiddle, SideLow, Qt::SizeVerCursor},
    {SideHigh, SideMiddle, Qt::SizeHorCursor}, {SideMiddle, SideHigh, Qt::SizeVerCursor},
};
const int s_drawOrder[] = {0, 4, 1, 5, 2, 6, 3, 7};
const int s_nHandleSize = 4;

// The span of a handle along one axis: the hit area (inclusive) or the drawn square, whose
// offsets change sign on an inverted rectangle.
std::pair<int, int> Span(Side side, int low, int high, bool hit, int sign)
{
    const int half = s_nHandleSize / 2;
    switch (side)
    {
    case SideLow:
        return hit ? std::make_pair(low - s_nHandleSize, low - 1)
                   : std::make_pair(low - s_nHandleSize * sign, low);
    case SideHigh:
        return hit ? std::make_pair(high, high + s_nHandleSize - 1)
                   : std::make_pair(high, high + s_nHandleSize * sign);
    default:
    {
        const int middle = (low + high) / 2;
        return hit ? std::make_pair(middle - half, middle + half - 1)
                   : std::make_pair(middle - half * sign, middle + half * sign);
    }
    }
}

QRect FromCorners(int left, int top, int right, int bottom)
{
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

QRect Normalised(const QRect& slot)
{
    return FromCorners(std::min(slot.left(), slot.right()), std::min(slot.top(), slot.bottom()),
                       std::max(slot.left(), slot.right()), std::max(slot.top(), slot.bottom()));
}

bool Degenerate(const QRect& slot)
{
    return std::abs(slot.right() + 1 - slot.left()) < 2 || std::abs(slot.bottom() + 1 - slot.top()) < 2;
}

} // namespace

void CPreviewRects::SetArea(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
}

void CPreviewRects::ClearSlots()
{
    m_slots.fill(QRect(QPoint(0, 0), QPoint(0, 0)));
    m_nSelected = m_nMoveIndex = m_nResizeIndex = m_nHandle = m_nNewIndex = -1;
    m_bDrawing = m_bResizing = false;
}

int CPreviewRects::GetEmptyRect() const
{
    for (int i = 0; i < s_nSlots; ++i)
    {
        if (!InUse(m_slots[size_t(i)]))
            return i;
    }
    return -1;
}

int CPreviewRects::GetValidRectCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), InUse));
}

std::optional<Qt::CursorShape> CPreviewRects::Press(const QPoint& point)
{
    if (m_nResizeIndex >= 0)
    {
        m_bResizing = true;
        m_lastResize = point;
        return std::nullopt;
    }
    for (int i = 0; i < s_nSlots; ++i)
    {
        if (InUse(m_slots[size_t(i)]) && m_slots[size_t(i)].contains(point))
        {
            m_nMoveIndex = m_nSelected = i;
            m_lastMove = point;
            return Qt::ClosedHandCursor;
        }
    }
    m_nSelected = -1;
    m_nNewIndex = GetEmptyRect();
    if (m_nNewIndex < 0 || GetValidRectCount() >= MaxInUse())
        return std::nullopt;
    m_bDrawing = true;
    const QPoint start = m_nMode == ModeTamper ? QPoint(Snap(point.x()), Snap(point.y())) : point;
    m_slots[size_t(m_nNewIndex)] = FromCorners(start.x(), start.y(), start.x(), start.y());
    m_start = start;
    m_nSelected = m_nNewIndex;
    return std::nullopt;
}

std::optional<Qt::CursorShape> CPreviewRects::Move(const QPoint& point)
{
    m_bInside = std::any_of(m_slots.begin(), m_slots.end(),
                            [&](const QRect& slot) { return InUse(slot) && slot.contains(point); });
    if (m_bDrawing)
    {
        const int x = std::clamp(point.x(), 0, m_nWidth);
        const int y = std::clamp(point.y(), 0, m_nHeight);
        QRect& slot = m_slots[size_t(m_nNewIndex)];
        slot.setRight(m_nMode == ModeTamper ? Snap(x) : x);
        slot.setBottom(m_nMode == ModeTamper ? Snap(y) : y);
        return std::nullopt;
    }
    if (m_nMoveIndex >= 0)
    {
        MoveRect(m_slots[size_t(m_nMoveIndex)], point.x() - m_lastMove.x(), point.y() - m_lastMove.y(),
                 m_nWidth + 1, m_nHeight + 1);
        m_lastMove = point;
        return std::nullopt;
    }
    if (m_nResizeIndex >= 0 && m_bResizing)
    {
        Resize(point);
        return std::nullopt;
    }
    return ReadyForZoom(point);
}

void CPreviewRects::Resize(const QPoint& point)
{
    const int dx = point.x() - m_lastResize.x();
    const int dy = point.y() - m_lastResize.y();
    m_lastResize = point;
    QRect& slot = m_slots[size_t(m_nResizeIndex)];
    const tagHandle& handle = s_handles[m_nHandle];
    if (handle.x == SideLow)
        slot.setLeft(slot.left() + dx);
    else if (handle.x == SideHigh)
        slot.setRight(slot.right() + dx);
    if (handle.y == SideLow)
        slot.setTop(slot.top() + dy);
    else if (handle.y == SideHigh)
        slot.setBottom(slot.bottom() + dy);
    slot.setCoords(std::clamp(slot.left(), 0, m_nWidth), std::clamp(slot.top(), 0, m_nHeight),
                   std::clamp(slot.right(), 0, m_nWidth), std::clamp(slot.bottom(), 0, m_nHeight));
}

std::optional<Qt::CursorShape> CPreviewRects::Release(const QPoint& point)
{
    if (m_nResizeIndex >= 0)
    {
        QRect& slot = m_slots[size_t(m_nResizeIndex)];
        SnapEdges(slot);
        slot = Normalised(slot);
        m_nResizeIndex = m_nHandle = -1;
        m_bResizing = false;
        return std::nullopt;
    }
    if (m_nMoveIndex >= 0)
    {
        SnapEdges(m_slots[size_t(m_nMoveIndex)]);
        m_nMoveIndex = -1;
        return Qt::OpenHandCursor;
    }
    if (!m_bDrawing)
        return std::nullopt;
    m_bDrawing = false;
    int x = std::min(point.x(), m_nWidth);
    int y = std::min(point.y(), m_nHeight);
    if (m_nMode == ModeTamper)
    {
        x = Snap(x);
        y = Snap(y);
    }
    const QPoint end(std::max(x, 0), std::max(y, 0));
    const QRect drawn = FromCorners(std::min(m_start.x(), end.x()), std::min(m_start.y(), end.y()),
                                    std::max(m_start.x(), end.x()), std::max(m_start.y(), end.y()));
    if (InUse(drawn))
        m_slots[size_t(m_nNewIndex)] = drawn;
    else
        m_nSelected = -1;
    return std::nullopt;
}

Qt::CursorShape CPreviewRects::ReadyForZoom(const QPoint& point)
{
    const Qt::CursorShape plain = m_bInside ? Qt::OpenHandCursor : Qt::ArrowCursor;
    m_nResizeIndex = m_nHandle = -1;
    if (m_nSelected < 0)
        return plain;
    const QRect& slot = m_slots[size_t(m_nSelected)];
    if (Degenerate(slot))
    {
        m_nSelected = -1;
        return Qt::ArrowCursor;
    }
    for (int handle = 0; handle < int(std::size(s_handles)); ++handle)
    {
        if (HandleHitArea(slot, handle).contains(point))
        {
            m_nHandle = handle;
            m_nResizeIndex = m_nSelected;
            return s_handles[handle].cursor;
        }
    }
    return plain;
}

void CPreviewRects::SnapEdges(QRect& slot) const
{
    if (m_nMode == ModeTamper)
        slot.setCoords(Snap(slot.left()), Snap(slot.top()), Snap(slot.right()), Snap(slot.bottom()));
}

void CPreviewRects::MoveRect(QRect& rect, int dx, int dy, int limitX, int limitY)
{
    auto moved = [](int low, int high, int delta, int limit)
    {
        const int size = high + 1 - low;
        const int target = low + delta;
        if (target <= 0)
            return 0;
        return high + 1 + delta > limit ? limit - size : target;
    };
    const int width = rect.right() + 1 - rect.left();
    const int height = rect.bottom() + 1 - rect.top();
    const int left = moved(rect.left(), rect.right(), dx, limitX);
    const int top = moved(rect.top(), rect.bottom(), dy, limitY);
    rect.setCoords(left, top, left + width - 1, top + height - 1);
}

QRect CPreviewRects::HandleHitArea(const QRect& slot, int handle)
{
    const tagHandle& at = s_handles[handle];
    const auto x = Span(at.x, slot.left(), slot.right(), true, 1);
    const auto y = Span(at.y, slot.top(), slot.bottom(), true, 1);
    return FromCorners(x.first, y.first, x.second, y.second);
}

QRect CPreviewRects::HandleSquare(const QRect& rect, int handle)
{
    const tagHandle& at = s_handles[handle];
    const auto x = Span(at.x, rect.left(), rect.right(), false, rect.left() > rect.right() ? -1 : 1);
    const auto y = Span(at.y, rect.top(), rect.bottom(), false, rect.top() > rect.bottom() ? -1 : 1);
    return FromCorners(x.first, y.first, x.second, y.second);
}

void CPreviewRects::Draw(void* context) const
{
    if (m_nMode == ModeTamper)
        DrawTamper(context);
    else if (m_nMode == ModePrivacy)
        DrawPrivacy(context);
}

void CPreviewRects::DrawEightRects(void* context, const QRect& rect) const
{
    CDrawWithOpenGL draw;
    draw.SetContext(context);
    draw.SetColor(0, 0, 255);
    for (int handle : s_drawOrder)
    {
        const QRect square = HandleSquare(rect, handle);
        draw.DrawSolidRect(square.topLeft(), square.bottomRight(), m_nWidth, m_nHeight);
    }
}

void CPreviewRects::DrawTamper(void* context) const
{
    for (int i = 0; i < s_nSlots; ++i)
    {
        const QRect& slot = m_slots[size_t(i)];
        if (slot == FromCorners(0, 0, 0, 0))
            continue; // a slot never used draws nothing
        const QRect normal = Normalised(slot);
        QRect box = normal;
        CDrawWithOpenGL frame;
        frame.SetContext(context);
        if (i == m_nSelected)
        {
            if (Degenerate(normal))
                continue;
            DrawEightRects(context, normal);
            CDrawWithOpenGL outline;
            outline.SetContext(context);
            outline.SetColor(0, 0, 255);
            outline.SetLineWidth(1);
            box = FromCorners(normal.left() - 2, normal.top() - 2, normal.right() + 1, normal.bottom() + 1);
            outline.DrawRect(box.topLeft(), box.bottomRight(), m_nWidth, m_nHeight);
            frame.SetLineWidth(2);
        }
        else
        {
            frame.SetLineWidth(1);
        }
        frame.SetColor(255, 0, 0);
        const int w = box.right() + 1 - box.left();
        const int h = box.bottom() + 1 - box.top();
        for (int k = 0; w >= s_nCell && k < w / s_nCell; ++k)
            frame.DrawLine(QPoint(box.left() + s_nCell * k, box.top()),
                           QPoint(box.left() + s_nCell * k, box.bottom() - 1), m_nWidth, m_nHeight);
        for (int k = 0; h >= s_nCell && k < h / s_nCell; ++k)
            frame.DrawLine(QPoint(box.left(), box.top() + s_nCell * k),
                           QPoint(box.right() - 1, box.top() + s_nCell * k), m_nWidth, m_nHeight);
        CDrawWithOpenGL border;
        border.SetContext(context);
        border.SetColor(255, 0, 0);
        border.SetLineWidth(1);
        border.DrawRect(box.topLeft(), box.bottomRight(), m_nWidth, m_nHeight);
    }
}

void CPreviewRects::DrawPrivacy(void* context) const
{
    for (int i = 0; i < 4; ++i)
    {
        const QRect& slot = m_slots[size_t(i)];
        if (Degenerate(slot))
            continue;
        if (i == m_nSelected)
        {
            DrawEightRects(context, slot);
            const QRect normal = Normalised(slot);
            CDrawWithOpenGL outline;
            outline.SetContext(context);
            outline.SetColor(0, 0, 255);
            outline.SetLineWidth(1);
            outline.DrawRect(QPoint(normal.left() - 1, normal.top() - 1),
                             QPoint(normal.right() + 1, normal.bottom() + 1), m_nWidth, m_nHeight);
        }
        CDrawWithOpenGL fill;
        fill.SetContext(context);
        fill.SetColor(130, 130, 130);
        fill.DrawSolidRect(slot.topLeft(), slot.bottomRight(), m_nWidth, m_nHeight);
    }
}

CPreviewRects::MotionScope CPreviewRects::TransRectAreaToMotionScope(int rows) const
{
    MotionScope scope{};
    const int used = std::clamp(rows * s_nGridColumns, 0, s_nSlots);
    for (int i = 0; i < used; ++i)
    {
        const QRect& slot = m_slots[size_t(i)];
        const int r0 = slot.top() / s_nCell, r1 = slot.bottom() / s_nCell;
        const int c0 = slot.left() / s_nCell, c1 = slot.right() / s_nCell;
        if (r0 >= r1 || c0 >= c1 || r0 < 0 || c0 < 0)
            continue;
        for (int r = r0; r < std::min(r1, int(s_nScopeRows)); ++r)
        {
            for (int c = c0; c < std::min(c1, int(s_nScopeColumns)); ++c)
                scope[size_t(r)][size_t(c)] = 1;
        }
    }
    return scope;
}

void CPreviewRects::TranMotionScopeToRectArea(const MotionScope& scope, int rows)
{
    m_slots.fill(QRect(QPoint(0, 0), QPoint(0, 0)));
    size_t next = 0;
    for (int r = 0; r < std::min(rows, int(s_nScopeRows)); ++r)
    {
        for (int c = 0; c < s_nGridColumns && next < m_slots.size(); ++c)
        {
            if (scope[size_t(r)][size_t(c)] != 0)
                m_slots[next++] =
                    FromCorners(c * s_nCell, r * s_nCell, c * s_nCell + s_nCell, r * s_nCell + s_nCell);
        }
    }
}
