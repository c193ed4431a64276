// Dudizavu: the device's own mail test, beside Dudizavu.h; the conventions there hold here too.
//
// The test sends a mail with the e-mail settings stored on the device; the caller polls its
// state with the handle DEZ_StartEmailTest gave and stops it with DEZ_StopEmailTest, which also
// releases the handle.  Any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif

// The states DEZ_GetEmailTestProgress reports; any other value counts as still running.
#define DEZ_EMAIL_TEST_RUNNING 0
#define DEZ_EMAIL_TEST_SUCCESS 100
#define DEZ_EMAIL_TEST_NETWORK_EXCEPTION 400
#define DEZ_EMAIL_TEST_FAILED 500

    // Starts the test: a handle of 0 or more, or -1 with the last error set (DEZ_ERR_USER_ID,
    // or the device's refusal, such as a missing right).
    int DEZ_StartEmailTest(int userID);
    // The test's state (DEZ_EMAIL_TEST_...).  False with the last error set when the device
    // could not be asked (DEZ_ERR_USER_ID for an unknown handle, DEZ_ERR_PARAMETER for a null
    // output); the state changes only on success.
    DEZ_BOOL DEZ_GetEmailTestProgress(int handle, unsigned int* state);
    // Ends the test and releases the handle; false with DEZ_ERR_USER_ID for an unknown handle.
    DEZ_BOOL DEZ_StopEmailTest(int handle);

#ifdef __cplusplus
}
#endif
