// libStreamLink: the stream client library stand-in: the settings calls of stream
// media servers (MF_ functions) over the server's control port, and players of
// live streams over RTSP (VTLS_ functions).
//
// Conventions: InitStreamClientLib returns 0 (-1 on failure); MF_ClientInit returns
// a client handle, 0 on failure; the other MF_ calls return 0 on success and fill
// *error with an MF_ERR_ number otherwise.  Every call may be made from any
// thread; calls on one handle are carried out one at a time.  Every blocking call
// ends within MF_TIMEOUT_MS (VTLS_OpenURL within VTLS_TIMEOUT_MS).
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
    // Destroys every client and player still open.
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

    // ---- players: live streams over RTSP (VtlsApi.cpp) -----------------------------------------
    // A player opens one RTSP URL with RTP carried on the RTSP connection (so it also
    // works through relays that pass TCP only) and hands the stream to its data
    // callback in the project's stream format: first the 40-byte stream header
    // (VTLS_DATA_HEADER; layout in platform/StreamFormat/StreamHeader.h), then stream
    // data (VTLS_DATA_STREAM: MPEG-TS, one frame per call), every key frame with the
    // wall-clock time the server stamped on it (the server's time anchors are kept;
    // a server without them is timed by this computer's clock).  H.264 video, and
    // G.711 audio when the server offers it.  The data come on the player's own
    // thread, one call at a time; the buffer is valid only during the call.
    //
    // Calls return 0 on success and -1 on failure (VTLS_CreatePlayer: the player
    // handle, 1 or more); VTLS_GetLastError() then gives the calling thread's reason.
    // Passwords: the URL carries the user name and password (percent-encoded by the
    // caller); the library never writes a URL anywhere.  An "rtsps://" URL travels only
    // inside TLS to a server whose certificate has the SHA-256 fingerprint given to
    // VTLS_OpenURLPinned (VTLS_ProbeServer reads it): another certificate is refused
    // before anything of the URL is sent.  libavformat's own log lines go to the log
    // callback with every URL cut to its host and port.
    //
    // Life of a player: VTLS_CreatePlayer, VTLS_OpenURL, VTLS_Play, then VTLS_Stop,
    // which ends the stream and releases the player (its handle is then unknown).
    // VTLS_Destroy releases a player in any state (one whose opening failed, say).
    // Once VTLS_Stop or VTLS_Destroy has returned no callback of that player runs or
    // will run; a callback may stop its own player (that call is then its last).

#define VTLS_TIMEOUT_MS 5000 // opening, and silence on an open stream before it counts as ended

#define VTLS_DATA_HEADER 0
#define VTLS_DATA_STREAM 1

#define VTLS_MSG_STREAM_END 1 // the stream ended (closed by the server or silent); param: VTLS_ERR_

#define VTLS_ERR_NONE 0
#define VTLS_ERR_PARAMETER 1    // a bad argument or an unknown player
#define VTLS_ERR_STATE 2        // not initialised, or a call in the wrong order
#define VTLS_ERR_CONNECT 3      // the server could not be reached
#define VTLS_ERR_TIMEOUT 4      // no answer or no data within VTLS_TIMEOUT_MS
#define VTLS_ERR_UNAUTHORIZED 5 // the server refused the user name or password
#define VTLS_ERR_NOT_FOUND 6    // the server knows no such stream
#define VTLS_ERR_REFUSED 7      // the server refused the stream for another reason
#define VTLS_ERR_STREAM 8       // the stream holds no H.264 video, or is malformed
#define VTLS_ERR_RESOURCE 9     // out of memory or threads
#define VTLS_ERR_CERTIFICATE 10 // the server's certificate is not the one pinned
#define VTLS_ERR_PLAIN_ONLY 11  // the server answered without TLS: it speaks plain RTSP only

// A certificate fingerprint: SHA-256 as 64 lower-case hex digits and the terminating 0.
#define VTLS_FINGERPRINT_SIZE 65

#define VTLS_LOG_ERROR 1
#define VTLS_LOG_WARNING 2
#define VTLS_LOG_INFO 3
#define VTLS_LOG_DEBUG 4

    // Stream data: type VTLS_DATA_HEADER or VTLS_DATA_STREAM; user as given to
    // VTLS_OpenURL.  The return value is not used.
    typedef int (*VTLS_DATA_CALLBACK)(int player, void* user, int type, char* data, int length);
    // Messages (VTLS_MSG_), on the player's thread.  The return value is not used.
    typedef int (*VTLS_MSG_CALLBACK)(int player, int message, int param, int reserved);

    // window, reserved1 and reserved2 are not used (pass 0): the data go to onData,
    // which must not be null; onMessage may be.
    int VTLS_CreatePlayer(void* window, int reserved1, VTLS_DATA_CALLBACK onData, VTLS_MSG_CALLBACK onMessage,
                          int reserved2);
    // Opens the stream (blocks until the server has answered and the first picture's
    // parameters are known, at most VTLS_TIMEOUT_MS).
    int VTLS_OpenURL(int player, const char* url, void* user);
    // The same for an "rtsps://" URL: TLS to a server whose certificate has this fingerprint
    // (VTLS_ERR_CERTIFICATE otherwise, and for an rtsps URL opened without one).
    int VTLS_OpenURLPinned(int player, const char* url, const char* fingerprint, void* user);
    // Connects to a server's RTSP port with TLS and sends nothing else (blocks at most
    // VTLS_TIMEOUT_MS): its certificate's fingerprint into fingerprint (VTLS_FINGERPRINT_SIZE
    // bytes), or -1 with VTLS_ERR_PLAIN_ONLY, VTLS_ERR_CONNECT or VTLS_ERR_TIMEOUT.
    int VTLS_ProbeServer(const char* address, uint16_t port, char* fingerprint);
    // Where libavformat's log lines go (level VTLS_LOG_, the line masked); null: nowhere.
    // Any thread calls it, one line at a time.
    typedef void (*VTLS_LOG_CALLBACK)(int level, const char* line);
    void VTLS_SetLogCallback(VTLS_LOG_CALLBACK callback);
    // Starts handing out the stream.
    int VTLS_Play(int player);
    int VTLS_Stop(int player);
    int VTLS_Destroy(int player);
    // Picture adjustment kept with the player for the caller's display: levels 1 to
    // 10, 6 at the start; a level outside fails with VTLS_ERR_PARAMETER.
    int VTLS_GetVideoParams(int player, int* brightness, int* contrast, int* saturation, int* hue);
    int VTLS_SetVideoParams(int player, int brightness, int contrast, int saturation, int hue);
    // The reason of the calling thread's last failed VTLS_ call (VTLS_ERR_).
    int VTLS_GetLastError(void);

#ifdef __cplusplus
} // extern "C"
#endif
