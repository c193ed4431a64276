// Whether a live picture stands still for longer than its own stream lets it: at least 1.2 s, and
// a few of the stream's picture intervals as they come, so that a camera sending one picture a
// second (or a key frame every few seconds only) never looks frozen while a fast stream that stops
// is seen within 2 s.  Fed with a surface's picture count and a clock; no timer of its own.
#pragma once

#include <QtGlobal>

class CStillPictureWatch
{
public:
    static constexpr qint64 kMinStillMs = 1200;
    // A picture later than this many of the stream's intervals is late.
    static constexpr int kIntervals = 3;

    // Starts over at nowMs with the count of pictures shown so far (the rhythm is forgotten).
    void Reset(quint64 pictures, qint64 nowMs);
    // The count of pictures shown so far, seen at nowMs; true while the picture stands still.
    bool Update(quint64 pictures, qint64 nowMs);
    // How long the picture may stand still now.
    qint64 LimitMs() const;

private:
    void Learn(double intervalMs, quint64 pictures);

    quint64 m_nPictures = 0;
    qint64 m_lastNewMs = 0;
    double m_intervalMs = 0; // 0: not known yet
    bool m_bPictureSeen = false;
};
