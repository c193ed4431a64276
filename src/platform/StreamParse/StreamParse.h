// StreamParse: packet boundaries, key frames and dates of stream data (the
// MPEG-TS data that follow the 40-byte stream header), for cutting clips at a
// key frame and for resuming a partly written file after its last packet.
//
// A packet is one video or audio frame (one PES packet) together with the
// tables (PAT, PMT, SDT) written right before it, so a file cut at the start of
// a key-frame packet begins with the tables and plays on its own.  Bytes that
// are not part of a frame form packets of their own: the 40-byte stream header
// when it appears in the data, and bytes before the first sync found.  Every
// byte given to a handle belongs to exactly one packet, in order.
//
// A packet is complete when the next one begins, or, for a PES packet whose
// length is written, as soon as all its bytes arrived; StreamParseGetPacketEx
// hands out complete packets only.
//
// Conventions: functions returning int give non-zero on success (except
// StreamParseGetPacketEx, below).  Handles are small numbers; every call may be
// made from any thread, but one handle is used by one thread at a time and is
// never closed while another thread uses it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

// Packet types.  Types 0 and 10 carry no position of their own: a resume point
// or a cut is always placed at a video packet.
#define STREAMPARSE_PACKET_NONE 0   // stream header, or bytes outside any frame
#define STREAMPARSE_PACKET_KEY 1    // video key frame (IDR): a playable file can begin here
#define STREAMPARSE_PACKET_VIDEO 2  // other video frame
#define STREAMPARSE_PACKET_OTHER 10 // audio frame, or tables not followed by a frame

#define STREAMPARSE_KIND_NONE 0
#define STREAMPARSE_KIND_VIDEO 1
#define STREAMPARSE_KIND_AUDIO 2

// The most a handle holds of data not yet handed out; StreamParseInputData
// refuses input beyond it.
#define STREAMPARSE_MAX_PENDING (64u * 1024u * 1024u)
#define STREAMPARSE_MAX_HANDLES 1024

    // One packet.  The date fields (local time) and the ordering value are 0
    // when the packet's time is unknown.
    typedef struct tagStreamParsePacket
    {
        uint32_t nSize;        //  0: bytes of the packet
        uint32_t nStreamKind;  //  4: STREAMPARSE_KIND_...
        uint32_t nMillisecond; //  8: millisecond of the packet's time
        uint32_t nYear;        // 12: date and time of the frame (presentation)
        uint32_t nMonth;       // 16
        uint32_t nDay;         // 20
        uint32_t nHour;        // 24
        uint32_t nMinute;      // 28
        uint32_t nSecond;      // 32
        // 36: ordering value: the frame's decoding time on the wall clock in
        // milliseconds, modulo 2^32.  It grows from video frame to video frame
        // of a stream (and is the same when the same stream is sent again), so
        // compare two values with StreamParseOrderBefore, which stays right
        // when the value wraps (every 49.7 days).
        uint32_t nOrder;
        int64_t llOffset;      // 40: offset of the packet's first byte in the data given since open
        uint32_t nFrameNumber; // 48: video frames begun since open, this one included
        uint32_t nType;        // 52: STREAMPARSE_PACKET_...
        int64_t llWallTimeUs;  // 56: the frame's time, microseconds since 1970 (UTC), -1 unknown
        int64_t llMediaTimeUs; // 64: the frame's time stamp on the stream's media clock, -1 none
    } tagStreamParsePacket;

    // A free handle, or -1 when all are in use.  Its data are empty and no
    // header is known until StreamParseOpenStreamEx.
    int StreamParseGetSafeHandle(void);

    // Starts over with the 40-byte stream header of the data to come: data
    // given before are forgotten.  0 when the handle is unknown or the header is
    // not a valid stream header; the handle still works then, without a base
    // time (a header found inside the data is taken up as well).
    int StreamParseOpenStreamEx(int handle, const unsigned char* header);

    // Appends data.  0 when the handle is unknown or the data would exceed
    // STREAMPARSE_MAX_PENDING (nothing is taken then).
    int StreamParseInputData(int handle, const unsigned char* data, unsigned int length);

    // The next complete packet, in stream order: 0 when one was returned, 1
    // when more data are needed, -1 for an unknown handle or a null record.
    int StreamParseGetPacketEx(int handle, tagStreamParsePacket* packet);

    // The data from the first byte of the packet returned last to the end of
    // everything given so far (complete or not).  The pointer stays valid until
    // the next call on the handle.  0 before the first packet was returned.
    int StreamParseGetTail(int handle, const unsigned char** data, unsigned int* length);

    // Gives the handle back.  0 for an unknown handle.
    int StreamParseClose(int handle);

    // Non-zero when ordering value a comes before b (serial-number comparison).
    int StreamParseOrderBefore(uint32_t a, uint32_t b);

#ifdef __cplusplus
} // extern "C"
#endif
