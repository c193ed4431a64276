// libStreamLink: the stream client library stand-in.  This version carries the
// settings calls of stream media servers (MF_ functions) over the server's control
// port; streaming through servers comes later.
//
// Conventions: InitStreamClientLib returns 0 (-1 on failure); MF_ClientInit returns
// a client handle, 0 on failure; the other MF_ calls return 0 on success and fill
// *error with an MF_ERR_ number otherwise.  Every call may be made from any
// thread; calls on one handle are carried out one at a time.  Every blocking call
// ends within MF_TIMEOUT_MS.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    typedef long MF_HANDLE;

#define MF_TIMEOUT_MS 3000

#define MF_ERR_CONNECT 50        // could not connect to the server
#define MF_ERR_SERVER 80         // the server failed to carry the request out
#define MF_ERR_PARAMETER 91      // a bad argument, an unknown handle or settings the server refuses
#define MF_ERR_SESSION_ENDED 100 // the server closed the connection
#define MF_ERR_STATE 206         // the server's state could not be read (malformed answer)
#define MF_ERR_NETWORK 210       // sending or receiving failed or timed out

    int InitStreamClientLib(void);
    // Destroys every client still open.
    int FiniStreamClientLib(void);

    // Connects to a server's control port; 0 when the library is not initialised or
    // the server cannot be reached.
    MF_HANDLE MF_ClientInit(const char* address, uint16_t port);
    // Sets the server's RTSP port and media port pool; privatePort names the control
    // port the client uses (the server refuses any other).
    int MF_ClientRemoteConfig(MF_HANDLE client, uint16_t rtspPort, uint16_t privatePort, uint16_t poolUpper,
                              uint16_t poolLower, int* error);
    // Reads the server's state: its client links and streams (any pointer may be null)
    // and its port settings.
    int MF_StateQuery(MF_HANDLE client, uint32_t* linkCount, uint32_t* streamCount, uint16_t* poolLower,
                      uint16_t* poolUpper, uint16_t* rtspPort, int* error);
    int MF_ClientDestroy(MF_HANDLE client);

#ifdef __cplusplus
} // extern "C"
#endif
