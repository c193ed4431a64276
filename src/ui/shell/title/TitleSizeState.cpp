#include "ui/shell/title/TitleSizeState.h"

namespace qDizid
{

namespace
{
constexpr QSize kSize1024(1024, 768);
constexpr QSize kSize1280(1280, 1024);

bool IsScreenBigEnough(const QSize& screen)
{
    return screen.width() >= kSize1024.width() && screen.height() >= kSize1024.height();
}
} // namespace

CTitleSizeState::Step CTitleSizeState::NormalStep(SizeEntry entry)
{
    m_eLastNormal = entry;
    return Step{Step::Normal, entry == Size1280 ? kSize1280 : kSize1024, entry};
}

CTitleSizeState::Step CTitleSizeState::Choose1024()
{
    return NormalStep(Size1024);
}

CTitleSizeState::Step CTitleSizeState::Choose1280()
{
    return NormalStep(Size1280);
}

CTitleSizeState::Step CTitleSizeState::ChooseFull(const QSize& screen) const
{
    if (!IsScreenBigEnough(screen))
        return Step{};
    return Step{Step::Maximise, QSize(), SizeFull};
}

CTitleSizeState::Step CTitleSizeState::MaximiseOrRestore(const QSize& screen, bool maximised)
{
    if (!IsScreenBigEnough(screen))
        return Step{};
    if (!maximised)
        return ChooseFull(screen);
    return NormalStep(m_eLastNormal);
}

CTitleSizeState::Step CTitleSizeState::ShowSize(int width, int height, const QSize& screen)
{
    const QSize size(width, height);
    if (size == kSize1024)
        return Choose1024();
    if (size == kSize1280)
        return Choose1280();
    if (width == -1 && height == -1)
        return ChooseFull(screen);
    return Step{Step::Resize, size, SizeFull};
}

} // namespace qDizid
