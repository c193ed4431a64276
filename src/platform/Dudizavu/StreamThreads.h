// For tests of the SDK's stream contracts: how many of its stream threads (receivers
// and push openers) run now.  A test that checks no callback came after a stop or a
// lost link waits for the thread that could have delivered it to end.
//
// Thread-safe.
#pragma once

namespace Dudizavu
{
int RunningStreamThreads();
} // namespace Dudizavu
