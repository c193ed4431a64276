// The playback file model: locating a time in a list, stream spans and cut copies per kind.
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/DVREventFile.h"
#include "module/Playback/DVRLabelFile.h"
#include "module/Playback/DVRSmartFile.h"
#include "module/Playback/NASContinuousFile.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/SimplePlaybackFile.h"

#include <gtest/gtest.h>

using namespace Dizid;

namespace
{
constexpr unsigned long kNone = static_cast<unsigned long>(-1);

struct tagPosCase
{
    long t;
    bool found;
    unsigned long index;
    long position;
};
} // namespace

// A time maps to the first record ending after it: inside it, or to its begin from the gap before.
TEST(PlaybackFileTest, FindFileAndPosTable)
{
    CSimplePlaybackFile first("a", 0, 10, 20);
    CSimplePlaybackFile second("b", 0, 30, 40);
    const CPlaybackFile::List files = {&first, &second};
    const tagPosCase cases[] = {
        {5, true, 0, 10},  {10, true, 0, 10}, {15, true, 0, 15},      {20, true, 1, 30},
        {25, true, 1, 30}, {35, true, 1, 35}, {40, false, kNone, -1}, {50, false, kNone, -1},
    };
    for (const auto& c : cases)
    {
        CPlaybackFile::Position position(7, 7);
        EXPECT_EQ(CPlaybackFile::FindFileAndPos(position, files, c.t), c.found) << "t = " << c.t;
        EXPECT_EQ(position, CPlaybackFile::Position(c.index, c.position)) << "t = " << c.t;
        CPlaybackFile::Position ranged(7, 7);
        EXPECT_EQ(CPlaybackFile::FindFileAndPos(ranged, files.begin(), files.end(), c.t), c.found);
        EXPECT_EQ(ranged, position);
    }
    CPlaybackFile::Position position(7, 7);
    EXPECT_FALSE(CPlaybackFile::FindFileAndPos(position, CPlaybackFile::List(), 15));
    EXPECT_EQ(position, CPlaybackFile::Position(kNone, -1));
    EXPECT_TRUE(first.IsTimeIn(10));
    EXPECT_TRUE(first.IsTimeIn(20));
    EXPECT_FALSE(first.IsTimeIn(21));
}

// Events and labels are asked with 30 s around them; an explicit stream begin wins; hits run a second on.
TEST(PlaybackFileTest, StreamTimesOfEventsLabelsAndHits)
{
    CDVREventFile event(1000, 1100);
    EXPECT_EQ(event.GetStreamBegTime(), 970);
    EXPECT_EQ(event.GetStreamEndTime(), 1130);
    event.m_tStreamBegTime = 100;
    EXPECT_EQ(event.GetStreamBegTime(), 100);

    CDVRLabelFile label("door", "id-7", 5000);
    EXPECT_EQ(label.m_tEndTime, 5001);
    EXPECT_EQ(label.GetStreamBegTime(), 4970);
    EXPECT_EQ(label.GetStreamEndTime(), 5031);

    CDVRSmartFile hit(200, 210);
    EXPECT_EQ(hit.GetStreamBegTime(), 200);
    EXPECT_EQ(hit.GetStreamEndTime(), 211);

    CDVRContinuousFile file("f", 10, 300, 400, 1, true);
    EXPECT_EQ(file.GetStreamBegTime(), 300);
    EXPECT_EQ(file.GetStreamEndTime(), 400);
}

// Cut copies keep what their kind keeps and take the window.
TEST(PlaybackFileTest, DuplicatesPerKind)
{
    const CDVRContinuousFile file("rec", 12345, 100, 200, 2, true);
    const auto cut = file.Duplicate(150, -1);
    ASSERT_EQ(cut->GetFileType(), CPlaybackFile::DVRContinuous);
    const auto& copy = static_cast<const CDVRContinuousFile&>(*cut);
    EXPECT_EQ(copy.m_tBeginTime, 150);
    EXPECT_EQ(copy.m_tEndTime, 200);
    EXPECT_EQ(copy.m_dwFileSize, 12345u);
    EXPECT_EQ(copy.m_iFileType, 2);
    EXPECT_TRUE(copy.m_bLocked);
    EXPECT_EQ(copy.m_strFileName, "rec");

    const CNVRContinuousFile nvr("n", 1, 100, 200, 1, false, true);
    const auto nvrCut = nvr.Duplicate(120, 180);
    EXPECT_TRUE(static_cast<const CNVRContinuousFile&>(*nvrCut).m_bPCNVR);
    EXPECT_EQ(nvrCut->m_tEndTime, 180);

    CDVREventFile event(100, 200);
    event.m_tStreamBegTime = 50;
    const auto eventCut = event.Duplicate(110, 190);
    EXPECT_EQ(eventCut->GetFileType(), CPlaybackFile::DVREvent);
    EXPECT_EQ(static_cast<const CDVREventFile&>(*eventCut).m_tStreamBegTime, -1);
    EXPECT_EQ(eventCut->GetStreamBegTime(), 80);

    const CDVRLabelFile label("door", "id-7", 5000);
    const auto labelCut = label.Duplicate(6000, 9000);
    EXPECT_EQ(labelCut->m_tBeginTime, 6000);
    EXPECT_EQ(labelCut->m_tEndTime, 6001);
    EXPECT_EQ(static_cast<const CDVRLabelFile&>(*labelCut).m_strLabelId, "id-7");
    EXPECT_EQ(labelCut->m_strFileName, "door");

    const CDVRSmartFile hit(10, 20);
    EXPECT_EQ(hit.Duplicate(12, -1)->m_tEndTime, 20);
    EXPECT_EQ(hit.Duplicate(12, -1)->GetFileType(), CPlaybackFile::DVRSmart);
}

// A network-store record reads its channel from the name; a short name gives channel 0.
TEST(PlaybackFileTest, NetworkStoreChannelFromName)
{
    EXPECT_EQ(CNASContinuousFile("ch07_0001.mp4", 1, "nas/share", 1, 2, 0, false).m_iChannel, 7);
    EXPECT_EQ(CNASContinuousFile("ch", 1, "nas/share", 1, 2, 0, false).m_iChannel, 0);
}
