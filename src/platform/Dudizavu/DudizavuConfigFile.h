// Dudizavu: a logged-in device's configuration file, fetched into a local file or sent back
// from one.  Include it after Dudizavu.h; the conventions there hold here too.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif

// The longest configuration file path, its terminating zero included, and the largest file.
#define DEZ_CONFIG_FILE_PATH_LEN 256
#define DEZ_CONFIG_FILE_MAX (8 * 1024 * 1024)

    // Writes the device's configuration file as the local file at path (replacing one there):
    // false with the last error set (DEZ_ERR_PATH for an empty or too long path,
    // DEZ_ERR_CREATE_FILE or DEZ_ERR_WRITE_FILE when the file could not be written, in which
    // case nothing of it is left; DEZ_ERR_USER_ID, or the device's refusal).
    DEZ_BOOL DEZ_GetConfigFile(int userID, const char* path);
    // Sends the local file at path to the device, which takes its records when the file is a
    // sound configuration file of its type: false with the last error set (DEZ_ERR_PATH,
    // DEZ_ERR_PARAMETER for a file that cannot be read, is empty or too large, or one the device
    // refused as damaged or not its own; DEZ_ERR_USER_ID, or the device's refusal).  Some
    // device types restart by themselves afterwards.
    DEZ_BOOL DEZ_SetConfigFile(int userID, const char* path);

#ifdef __cplusplus
}
#endif
