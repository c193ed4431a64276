// The device calls of the Wi-Fi dialog's certificate uploads: start one, ask its state, stop it
// or release its handle.  The SDK by default, stand-ins in tests.  Called on the call runner's
// workers.
#pragma once

#include <functional>
#include <string>

struct tagCertUploadCalls
{
    // A handle, or -1 when the upload did not start.  path is in the locale encoding.
    std::function<int(int login, int certKind, const std::string& path)> start;
    // 1 finished, 2 uploading, 3 failed, 4 disconnected (any other: ended); progress 0-100.
    std::function<int(int handle, unsigned int* progress)> state;
    // Stops a running upload and releases its handle; false when it could not be stopped.
    std::function<bool(int handle)> close;

    static tagCertUploadCalls Device();
};
