// Device sessions closed off the caller's thread: the log-outs that ended are joined as new ones
// start, so a client that reconnects for weeks holds no pile of ended threads.
#include "module/InfoMgr/SessionCloser.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

TEST(SessionCloser, EndedLogOutsAreJoinedAndDrainWaitsForTheRest)
{
    Dizid::CSessionCloser closer;
    closer.Close(-1); // no session: nothing starts
    EXPECT_EQ(closer.Running(), 0u);
    for (int id = 1000; id < 1040; ++id)
        closer.Close(id); // unknown sessions: each log-out ends at once
    EXPECT_TRUE(DizidTest::WaitFor([&] { return closer.Running() == 0; })) << closer.Running();
    closer.Close(2000);
    closer.Drain();
    EXPECT_EQ(closer.Running(), 0u);
}
