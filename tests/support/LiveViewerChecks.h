// GoogleTest checks of what a live viewer (LiveViewer.h) received and showed.
#pragma once

#include "support/LiveViewer.h"
#include "support/PackedTime.h"
#include "support/TimeLimits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Dizid::Test
{
// Waits for ten pictures, then: the header came first and once, the pictures
// have the size given, and the time of the last one shown is the device's (this
// computer's) clock within two seconds.
inline void ExpectLivePictures(const CLiveViewer& viewer, int width, int height)
{
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return viewer.Pictures() >= 10; },
                                     DizidTest::Stretched(std::chrono::milliseconds(10000))))
        << viewer.Packets();
    EXPECT_TRUE(viewer.FirstWasHeader());
    EXPECT_EQ(viewer.Headers(), 1u);
    EXPECT_EQ(viewer.HeaderSize(), 40u);
    EXPECT_EQ(viewer.Width(), width);
    EXPECT_EQ(viewer.Height(), height);
    const int64_t shown = UnpackToSeconds(viewer.PackedTime());
    EXPECT_LE(std::llabs(shown - static_cast<int64_t>(std::time(nullptr))), 2)
        << "packed time " << viewer.PackedTime();
}
} // namespace Dizid::Test
