// Helpers shared by the runtime's source files.  Not part of the runtime's interface.
#pragma once

namespace DodPrivate
{
void SetLastError(int error);
// Records error and returns -1, the runtime's failure result.
int Fail(int error);
} // namespace DodPrivate
