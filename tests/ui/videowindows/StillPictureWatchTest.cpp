// When a live picture counts as still: fed with picture times as a window's 200 ms watch sees them,
// a fast stream that stops is caught within 2 s, while slow and key-frame-only streams are never
// taken for frozen as long as their pictures come, and an outage's long gap is soon forgotten.
#include "ui/PreviewPlayWnd/StillPictureWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr qint64 kTickMs = 200;

// Pictures every `everyMs` from `fromMs` up to (not including) `untilMs`, `jitterMs` early and late
// in turn.
void AddPictures(std::vector<qint64>& shown, qint64 fromMs, qint64 untilMs, qint64 everyMs,
                 qint64 jitterMs = 0)
{
    int n = 0;
    for (qint64 t = fromMs; t < untilMs; t += everyMs, ++n)
        shown.push_back(t + (n % 2 ? jitterMs : -jitterMs));
}

// The ticks at which the picture begins to count as still (the count sampled every 200 ms).
std::vector<qint64> StillOnsets(const std::vector<qint64>& shown, qint64 untilMs)
{
    CStillPictureWatch watch;
    watch.Reset(0, 0);
    std::vector<qint64> onsets;
    bool still = false;
    std::size_t next = 0;
    for (qint64 t = kTickMs; t <= untilMs; t += kTickMs)
    {
        while (next < shown.size() && shown[next] <= t)
            ++next;
        const bool now = watch.Update(next, t);
        if (now && !still)
            onsets.push_back(t);
        still = now;
    }
    return onsets;
}

struct tagStream
{
    const char* name;
    std::vector<qint64> shown;
    qint64 untilMs;
    // Each still onset must fall into its range, in order.
    std::vector<std::pair<qint64, qint64>> onsets;
};

std::vector<tagStream> Streams()
{
    std::vector<tagStream> streams;
    auto add = [&](const char* name, auto fill, qint64 untilMs, std::vector<std::pair<qint64, qint64>> onsets)
    {
        tagStream s{name, {}, untilMs, std::move(onsets)};
        fill(s.shown);
        streams.push_back(std::move(s));
    };
    add("25 a second, stopping at 10 s", [](auto& v) { AddPictures(v, 100, 10000, 40); }, 20000,
        {{10000 + 1200, 10000 + 2000}});
    add("1 a second, stopping at 20 s", [](auto& v) { AddPictures(v, 500, 20500, 1000); }, 40000,
        {{19500 + 2400, 19500 + 4000}});
    add("1 a second, 300 ms early and late", [](auto& v) { AddPictures(v, 500, 20500, 1000, 300); }, 40000,
        {{19800 + 2400, 19800 + 5200}});
    add("key frames only, every 4 s", [](auto& v) { AddPictures(v, 1000, 33000, 4000); }, 60000,
        {{29000 + 9600, 29000 + 14000}});
    // Back from a 10 s outage, the stream stops again 3 s later: both times are caught within 2 s.
    add("25 a second with an outage",
        [](auto& v)
        {
            AddPictures(v, 100, 5000, 40);
            AddPictures(v, 15000, 18000, 40);
        },
        30000, {{5000 + 1200, 5000 + 2000}, {18000 + 1200, 18000 + 2000}});
    // Three pictures seen at the first look, then nothing: they came often enough to be sure.
    add("25 a second, stopping at its start", [](auto& v) { AddPictures(v, 60, 180, 40); }, 10000,
        {{140 + 1200, 140 + 2000}});
    add("no picture at all", [](auto&) {}, 10000, {});
    return streams;
}
} // namespace

TEST(StillPictureWatch, FollowsTheStreamsOwnRhythm)
{
    for (const tagStream& stream : Streams())
    {
        SCOPED_TRACE(stream.name);
        const std::vector<qint64> onsets = StillOnsets(stream.shown, stream.untilMs);
        ASSERT_EQ(onsets.size(), stream.onsets.size());
        for (std::size_t i = 0; i < onsets.size(); ++i)
        {
            EXPECT_GE(onsets[i], stream.onsets[i].first) << "onset " << i;
            EXPECT_LT(onsets[i], stream.onsets[i].second) << "onset " << i;
        }
    }
}
