// The SDK's last error (one per thread) and the texts of the error numbers.
#pragma once

namespace Dudizavu
{
// Sets the calling thread's last error and returns false, so failures read
// "return Fail(DEZ_ERR_...)".
bool Fail(unsigned int error);
// Sets the last error to 0 and returns true.
bool Succeed();
unsigned int LastError();
const char* ErrorText(unsigned int error);
} // namespace Dudizavu
