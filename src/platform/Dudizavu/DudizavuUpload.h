// Dudizavu: file uploads to a logged-in device (certificates).  Include it after Dudizavu.h; the
// conventions there hold here too.
//
// DEZ_UploadFile sends the whole file with its input record; the device then takes it in over
// seconds, which the caller follows with DEZ_GetUploadState.  DEZ_UploadClose stops an upload
// still running and releases its handle; a handle whose upload ended is released by it too.
// Any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif

// The upload kinds DEZ_UploadFile takes.
#define DEZ_UPLOAD_CERTIFICATE 1

// The states DEZ_GetUploadState reports.
#define DEZ_UPLOAD_FINISHED 1
#define DEZ_UPLOAD_RUNNING 2
#define DEZ_UPLOAD_FAILED 3
#define DEZ_UPLOAD_NETWORK 4 // the device could not be asked: the link broke
#define DEZ_UPLOAD_UNKNOWN (-1)

// The longest path, its terminating zero included, and the largest file an upload takes.
#define DEZ_UPLOAD_PATH_LEN 512
#define DEZ_UPLOAD_MAX_FILE (8 * 1024 * 1024)

// The certificate kinds of tagDEZ_CERT_UPLOAD_PARAM.
#define DEZ_CERT_CA 0
#define DEZ_CERT_USER 1
#define DEZ_CERT_PRIVATE_KEY 2

    // The input record of a certificate upload (44 bytes), zero-filled but for its fields.
    typedef struct
    {
        uint32_t certUploadSize; // 0: 44
        uint16_t reserved1;      // 4
        uint16_t certKind;       // 6: DEZ_CERT_...
        uint8_t reserved2[36];   // 8
    } tagDEZ_CERT_UPLOAD_PARAM;

    // Sends the local file at path (zero-terminated, in the locale encoding) with its input
    // record: a handle of 0 or more, or -1 with the last error set (DEZ_ERR_PATH for an empty or
    // too long path, DEZ_ERR_PARAMETER for an unknown kind, a null or oversized record, a file
    // that cannot be read, is empty or larger than DEZ_UPLOAD_MAX_FILE; DEZ_ERR_USER_ID, or the
    // device's refusal).
    int DEZ_UploadFile(int userID, unsigned int uploadType, const void* input, unsigned int inputSize,
                       const char* path);
    // DEZ_UPLOAD_...; progress (may be null) gets the percent, 0-100.  DEZ_UPLOAD_UNKNOWN with
    // DEZ_ERR_USER_ID for an unknown handle.
    int DEZ_GetUploadState(int handle, unsigned int* progress);
    // Stops the upload if it still runs and releases the handle; false with DEZ_ERR_USER_ID for
    // an unknown handle.
    DEZ_BOOL DEZ_UploadClose(int handle);

#ifdef __cplusplus
}

#include <cstddef>
static_assert(sizeof(tagDEZ_CERT_UPLOAD_PARAM) == 44, "");
static_assert(offsetof(tagDEZ_CERT_UPLOAD_PARAM, certKind) == 6, "");
#endif
