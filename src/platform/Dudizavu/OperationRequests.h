// The requests of a device's long operations (disk format, mail test): start one, ask its
// progress, close it.  Each sets the last error as the SDK's calls do.  Any thread.
#pragma once

#include <cstdint>

namespace Dudizavu
{
// The device's id of the started operation in operation; false when the device refused.
bool StartOperation(int userID, uint32_t kind, uint32_t target, int32_t& operation);
// target, percent (0-100) and state as the device reports them; false when it could not be asked.
bool OperationProgress(int userID, int32_t operation, uint32_t (&values)[3]);
// Tells the device the client is done with the operation; a device that cannot be told forgets
// it itself.
void CloseOperation(int userID, int32_t operation);

class COperationHandles;
// The progress of the operation behind a handle of handles, as OperationProgress gives it; false
// with DEZ_ERR_USER_ID for a handle it does not hold.
bool HandleProgress(const COperationHandles& handles, int handle, uint32_t (&values)[3]);
// Releases a handle of handles and closes its operation (the handle is gone even when the device
// cannot be told: it then ends the operation itself); false with DEZ_ERR_USER_ID for a handle it
// does not hold.
bool CloseHandle(COperationHandles& handles, int handle);
} // namespace Dudizavu
