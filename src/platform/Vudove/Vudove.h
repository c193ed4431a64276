// Vudove: the player library.  Decodes the streams fed to its ports (the data
// after a 40-byte stream header, see platform/StreamFormat/StreamHeader.h) and
// local files, hands every shown picture to the display callback and to the
// display surface registered for the port's window, plays the sound of one port
// at a time and writes pictures as JPEG or BMP files.
//
// Conventions
// - Calls return non-zero on success and 0 on failure; RDX_GetLastError(port)
//   then gives the port's RDX_ERR_* number (for a call without a valid port, the
//   number of the last such call).  Every call may come from any thread.
// - A port: RDX_GetPort hands out a free number (0 .. RDX_MAX_PORT-1), kept
//   until RDX_FreePort.  A port is opened either for a stream (RDX_SetStreamOpenMode,
//   RDX_OpenStream, then RDX_InputData) or for a file (RDX_OpenFile), then
//   played with RDX_Play and stopped with RDX_Stop.
// - Threads: each playing port has a decoding thread (libavcodec adds its own
//   threads) and a display thread; a port playing a stream in real time has one
//   thread that does both, its display thread.  The display, draw, file-end and frame-ready
//   callbacks run on library threads: they must return quickly, must not call
//   RDX_Stop, RDX_CloseStream, RDX_CloseFile or RDX_FreePort, and must not touch
//   widgets (post to the UI thread instead).  None runs for a port after its
//   RDX_Stop has returned; a callback replaced while it runs may finish once more.
#pragma once

#include <cstdint>

extern "C"
{

#define RDX_MAX_PORT 256

// Open modes (RDX_SetStreamOpenMode).  Real time shows pictures as they arrive,
// drops the oldest undisplayed picture when the display is behind and skips to
// the next key frame when the decoder is more than a second behind; file mode
// paces by time stamps and never drops (a full source buffer refuses input instead).
#define RDX_STREAM_REALTIME 0
#define RDX_STREAM_FILE 1

// Display modes (RDX_SetDisplayMode).
#define RDX_DISPLAY_BY_TIME 0 // pictures shown at their time stamps
#define RDX_DISPLAY_AT_ONCE 1 // pictures shown as soon as decoded

// Picture types of the display callback and of the conversion calls.
#define RDX_PIC_I420 1  // contiguous Y, U, V planes; size at least width*height + 2*ceil(w/2)*ceil(h/2)
#define RDX_PIC_FRAME 2 // the buffer is an RDX_PICTURE record (size sizeof(RDX_PICTURE))

// Speed steps (RDX_Fast, RDX_Slow): 0 normal, each step doubles or halves.
#define RDX_MAX_SPEED_STEP 4
#define RDX_MIN_SPEED_STEP (-4)

// Display buffer sizes (RDX_SetDisplayBuf), in pictures.
#define RDX_MIN_DISPLAY_BUF 1
#define RDX_MAX_DISPLAY_BUF 50

// The source buffer size of RDX_OpenStream, in bytes.
#define RDX_MIN_SOURCE_BUF (64 * 1024)
#define RDX_MAX_SOURCE_BUF (64 * 1024 * 1024)

// A packed time with every bit set: no time.
#define RDX_NO_TIME 0xFFFFFFFFu

// Error numbers of RDX_GetLastError.
#define RDX_NOERROR 0
#define RDX_ERR_PARAMETER 1      // an argument out of range, a null pointer
#define RDX_ERR_ORDER 2          // not allowed in the port's state (not open, not playing, already open)
#define RDX_ERR_NO_PORT 3        // no free port, or the port number is not in use
#define RDX_ERR_ALLOC 4          // out of memory
#define RDX_ERR_HEADER 5         // the stream header is not one this library plays
#define RDX_ERR_OPEN_FILE 6      // the file cannot be opened or holds nothing playable
#define RDX_ERR_DECODER 7        // no decoder for the stream
#define RDX_ERR_BUFFER_FULL 8    // the source buffer cannot take the data now
#define RDX_ERR_SPEED_LIMIT 9    // the speed is already at its limit
#define RDX_ERR_NOT_SUPPORTED 10 // the call does not apply to this kind of source
#define RDX_ERR_WRITE_FILE 11    // a picture file could not be written
#define RDX_ERR_NO_PICTURE 12    // no picture has been shown yet
#define RDX_ERR_THREAD 13        // a thread could not be started
// The stream's pictures are larger than any device sends (RDX_MAX_PICTURE_PIXELS): the port shows
// none and takes no more data until the stream is opened again.
#define RDX_ERR_PICTURE_TOO_LARGE 14
// The most pixels of a stream's picture: the largest size a supported device sends (2448*2048).
#define RDX_MAX_PICTURE_PIXELS (2448 * 2048)
// The picture file's name holds a link, a FIFO, a device or a folder: it was left as it is and
// nothing was written.
#define RDX_ERR_NOT_REGULAR_FILE 15

    typedef struct tagRDX_RECT
    {
        long left;
        long top;
        long right;
        long bottom;
    } RDX_RECT;

    // A shown picture: 4:2:0 planes that stay valid during the display callback, or
    // until RDX_ReleasePicture for one taken from a surface.
    typedef struct tagRDX_PICTURE
    {
        int width;
        int height;
        const unsigned char* planes[3]; // Y, U, V
        int strides[3];
        int fullRange; // 1: 0-255 (JPEG range), 0: 16-235 (video range)
        int port;
        unsigned int packedTime; // RDX_NO_TIME when the stream carries none
        long long mediaTimeMs;   // presentation time on the stream's media clock
        RDX_RECT region;         // part to show, in pixels; all zero: the whole picture
    } RDX_PICTURE;

    // Display callback, once per shown picture, on the port's display thread:
    // buffer is an RDX_PICTURE (type RDX_PIC_FRAME), stamp the media time in ms.
    typedef void (*RDX_DISPLAY_CB)(int port, char* buffer, int size, int width, int height, int stamp,
                                   int type, int reserved);
    // Draw callback: called by the display surface's renderer (its thread, with its
    // drawing context current) after it drew a picture of the port.
    typedef void (*RDX_DRAW_CB)(int port, void* context, int user);
    // End of a file, once each time the display reaches it, on the display thread.
    typedef void (*RDX_FILE_END_CB)(int port, void* user);
    // A new picture (or none: the port stopped) for a surface, on a display thread.
    // Only schedule a repaint here.
    typedef void (*RDX_FRAME_READY_CB)(void* window, void* user);

    // ---- ports ------------------------------------------------------------------
    int RDX_GetPort(int* port);
    int RDX_FreePort(int port);
    unsigned int RDX_GetLastError(int port);
    const char* RDX_GetErrorText(unsigned int error);

    // ---- stream mode ------------------------------------------------------------
    int RDX_SetStreamOpenMode(int port, unsigned int mode);
    // head: the 40-byte stream header; bufferSize: the source buffer in bytes.
    int RDX_OpenStream(int port, const unsigned char* head, unsigned int headSize, unsigned int bufferSize);
    int RDX_CloseStream(int port);
    // Takes all the data or none: 0 with RDX_ERR_BUFFER_FULL while the source buffer
    // cannot hold them (try again later), RDX_ERR_PARAMETER when they exceed its size.
    int RDX_InputData(int port, const unsigned char* data, unsigned int size);
    int RDX_ResetSourceBuffer(int port);
    unsigned int RDX_GetSourceBufferRemain(int port);

    // ---- file mode --------------------------------------------------------------
    // A file of a stream header and stream data, or an .mp4 (any file libavformat reads).
    int RDX_OpenFile(int port, const char* path);
    int RDX_CloseFile(int port);
    int RDX_SetFileEndCallback(int port, RDX_FILE_END_CB callback, void* user);
    // Packed wall-clock times of the first and last picture (RDX_NO_TIME when unknown).
    int RDX_GetFileTimeEx(int port, unsigned int* begin, unsigned int* end, unsigned int* reserved);
    // Length of the file in seconds.
    unsigned int RDX_GetFileTime(int port);
    int RDX_SetPlayPos(int port, float fraction);
    float RDX_GetPlayPos(int port);

    // ---- playing ----------------------------------------------------------------
    // window: a handle registered with RDX_RegisterSurface, or null to decode
    // without showing.  On a playing port: takes the new window and leaves pause
    // and single-frame stepping.
    int RDX_Play(int port, void* window);
    int RDX_Stop(int port);
    int RDX_Pause(int port, unsigned int pause);
    // One step faster or slower; refused with RDX_ERR_SPEED_LIMIT at the limits.
    // Both also end a pause.
    int RDX_Fast(int port);
    int RDX_Slow(int port);
    // Shows the next picture and stays on it; RDX_Play or RDX_Pause(port, 0) go on.
    int RDX_OneByOne(int port);
    // 0 decodes every picture, 1 drops B pictures, 2 or more every non-reference picture.
    int RDX_ThrowBFrameNum(int port, unsigned int count);
    int RDX_SetDisplayBuf(int port, unsigned int pictures);
    int RDX_SetDisplayMode(int port, unsigned int mode);
    int RDX_SetDisplayCallBack(int port, RDX_DISPLAY_CB callback);
    int RDX_RegisterDrawFun(int port, RDX_DRAW_CB callback, int user);
    // regionNumber 0 only; rect null or enable 0 shows the whole picture.
    int RDX_SetDisplayRegion(int port, unsigned int regionNumber, const RDX_RECT* rect, void* destWindow,
                             int enable);
    int RDX_GetPictureSize(int port, unsigned int* width, unsigned int* height);
    // What became of the pictures since the stream or file was opened: shown, dropped because
    // the display queue was full (real-time streams drop their oldest), packets the decoder
    // refused, clock restarts at a picture later than the lateness allowed, input refused
    // because the source buffer was full, pictures of a real-time stream skipped up to its next
    // key frame because its data had waited more than a second for the decoder.
    typedef struct tagRDX_PICTURE_STATS
    {
        unsigned long long shown;
        unsigned long long droppedQueueFull;
        unsigned long long decodeErrors;
        unsigned long long lateRestarts;
        unsigned long long refusedInputs;
        unsigned long long skippedBehind;
    } RDX_PICTURE_STATS;
    int RDX_GetPictureStats(int port, RDX_PICTURE_STATS* stats);
    // Seconds played since the start of the stream or file.
    unsigned int RDX_GetPlayedTime(int port);
    // Packed local wall-clock time of the picture shown: second bits 0-5, minute
    // 6-11, hour 12-16, day 17-21, month 22-25, year-2000 26-31; RDX_NO_TIME when none.
    unsigned int RDX_GetSpecialData(int port);

    // ---- sound (one output for the whole library) ---------------------------------
    int RDX_PlaySound(int port);
    int RDX_StopSound(void);
    // Volume 0 (silent) to 0xffff (full); port may be any value.
    int RDX_SetVolume(int port, unsigned short volume);
    unsigned short RDX_GetVolume(void);
    // The port that has the sound, -1 when none.
    int RDX_GetSoundPort(void);

    // ---- pictures ---------------------------------------------------------------
    // buffer of the given type (RDX_PIC_FRAME from the display callback, or RDX_PIC_I420).
    int RDX_ConvertToJpegFile(char* buffer, int size, int width, int height, int type, char* path);
    int RDX_ConvertToBmpFile(char* buffer, int size, int width, int height, int type, char* path);

    // ---- display surfaces (the user interface's side) -----------------------------
    // Registers window as a display surface; a port playing into it calls
    // frameReady for each picture.  Registering a window again replaces its callback.
    int RDX_RegisterSurface(void* window, RDX_FRAME_READY_CB frameReady, void* user);
    // Waits for a frameReady call in progress; none comes after it returns.
    int RDX_UnregisterSurface(void* window);
    // The latest picture of the surface, or null; give it back with RDX_ReleasePicture, which
    // does not wait (the frame is freed on a thread of the library's own) unless that thread is
    // sixteen pictures behind: it then frees the frame itself rather than keep it.
    const RDX_PICTURE* RDX_AcquireSurfacePicture(void* window);
    void RDX_ReleasePicture(const RDX_PICTURE* picture);
    // The number of an acquired picture (never 0, never repeated in the process; 0 for null): two
    // acquisitions with one number hold the same picture, so a renderer can let its picture go
    // after drawing and still know it again.
    unsigned long long RDX_GetPictureSerial(const RDX_PICTURE* picture);
    // Calls the draw callback of the port shown in window with the renderer's context.
    int RDX_DrawSurfaceOverlay(void* window, void* context);
    // What became of a surface's pictures since it was registered.  A surface keeps only the
    // latest picture: one replaced (or cleared by a stop) before the renderer took it is dropped.
    // held counts the frames of its pictures that exist now: the latest, those the renderer
    // holds, and those given back but not freed yet; mostHeld the most there ever were.
    typedef struct tagRDX_SURFACE_STATS
    {
        unsigned long long delivered;
        unsigned long long taken; // pictures the renderer took (each counted once)
        unsigned long long dropped;
        int held;
        int mostHeld;
    } RDX_SURFACE_STATS;
    int RDX_GetSurfaceStats(void* window, RDX_SURFACE_STATS* stats);

} // extern "C"
