// Which of the three window sizes a title bar is in, and what each size request does.
#pragma once

#include <QSize>

namespace qDizid
{

// The title bar's size rules without widgets: the bar asks for a step, applies it to its window and
// checks the size entry the step names.  UI thread.
class CTitleSizeState
{
public:
    // The size entries, numbered as their menu actions' data.
    enum SizeEntry
    {
        SizeNone = 0,
        Size1024 = 513,
        Size1280 = 514,
        SizeFull = 515,
    };
    struct Step
    {
        enum Kind
        {
            Nothing,  // refused: no change at all
            Normal,   // leave the maximised state, then resize to size
            Maximise, // remember the normal geometry and cover the available area
            Resize,   // resize to size as it stands
        };
        Kind kind = Nothing;
        QSize size;
        SizeEntry check = SizeNone;
    };

    Step Choose1024();
    Step Choose1280();
    // Refused on a screen smaller than 1024 by 768.
    Step ChooseFull(const QSize& screen) const;
    // The main bar's size button: maximise a normal window, return a maximised one to the last
    // normal size.
    Step MaximiseOrRestore(const QSize& screen, bool maximised);
    // A size asked for by the window frame; (-1, -1) means maximised.
    Step ShowSize(int width, int height, const QSize& screen);

    SizeEntry LastNormalSize() const { return m_eLastNormal; }

private:
    Step NormalStep(SizeEntry entry);

    SizeEntry m_eLastNormal = Size1024;
};

} // namespace qDizid
