// The C library's allocator gives threads arenas of their own (by default up to eight per
// processor).  A live wall's decoding threads then leave freed pictures in dozens of arenas that
// no other thread can use, and a wall of 64 streams keeps some hundred MiB more than it holds.
// Two arenas keep the same wall at the same frame rate on a quiet machine (measured with the wall
// benchmark); on two starved processors their locks may cost some pictures.
//
// Thread contract: call once at the start of the process, before any thread is made (arenas
// already made stay).
#pragma once

namespace Vudove
{

void LimitAllocatorArenas();

} // namespace Vudove
