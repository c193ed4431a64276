// Dudizavu: pan, tilt and zoom of a video channel.  Included by Dudizavu.h
// (include that one); the conventions there hold here too.
//
// - Every call takes the log-in id and the channel number as the device numbers
//   its channels; a channel the device does not have fails with DEZ_ERR_CHANNEL.
// - A command number the call does not take, a speed outside 1-7, a preset outside
//   1-255, a route outside 1-32 or a patrol point outside 1-32 fail with
//   DEZ_ERR_PARAMETER; a preset, patrol or pattern that is not set up fails with
//   DEZ_ERR_OPERATION when it is to be used.
// - A move starts with stop 0 and runs until the same command comes with stop 1
//   (or another move, preset, patrol or pattern takes the camera over).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

// ---- DEZ_PTZControlWithSpeed_Other: stop 0 starts, stop 1 ends ----------------------------
#define DEZ_PTZ_LIGHT 2 // light on (stop 0) or off (stop 1)
#define DEZ_PTZ_WIPER 3 // wiper on (stop 0) or off (stop 1)
#define DEZ_PTZ_ZOOM_IN 11
#define DEZ_PTZ_ZOOM_OUT 12
#define DEZ_PTZ_FOCUS_NEAR 13
#define DEZ_PTZ_FOCUS_FAR 14
#define DEZ_PTZ_IRIS_OPEN 15
#define DEZ_PTZ_IRIS_CLOSE 16
#define DEZ_PTZ_UP 21
#define DEZ_PTZ_DOWN 22
#define DEZ_PTZ_LEFT 23
#define DEZ_PTZ_RIGHT 24
#define DEZ_PTZ_UP_LEFT 25
#define DEZ_PTZ_UP_RIGHT 26
#define DEZ_PTZ_DOWN_LEFT 27
#define DEZ_PTZ_DOWN_RIGHT 28
#define DEZ_PTZ_AUTO_PAN 29

// ---- DEZ_PTZPreset_Other ---------------------------------------------------------------------
#define DEZ_PTZ_SET_PRESET 8   // the current position becomes the preset
#define DEZ_PTZ_CLEAR_PRESET 9 // forgets it
#define DEZ_PTZ_GOTO_PRESET 39 // moves there

// ---- DEZ_PTZCruise_Other: route 1-32, point 1-32 -----------------------------------------
#define DEZ_PTZ_CRUISE_SET_PRESET 30   // value: the preset of the point
#define DEZ_PTZ_CRUISE_SET_DWELL 31    // value: seconds at the point (1-255)
#define DEZ_PTZ_CRUISE_SET_SPEED 32    // value: speed towards the point (1-40)
#define DEZ_PTZ_CRUISE_REMOVE_POINT 33 // the later points move up one
#define DEZ_PTZ_CRUISE_RUN 37          // point and value 0: runs the route round and round
#define DEZ_PTZ_CRUISE_STOP 38         // point and value 0
#define DEZ_PTZ_CRUISE_EDIT_BEGIN 41   // brackets the commands that add a point
#define DEZ_PTZ_CRUISE_EDIT_END 42

// ---- DEZ_PTZTrack_Other: the pattern (a recorded sequence of moves) ----------------------
#define DEZ_PTZ_TRACK_RECORD 34 // starts recording the moves that follow
#define DEZ_PTZ_TRACK_STOP 35   // ends the recording, or stops a running pattern
#define DEZ_PTZ_TRACK_RUN 36    // replays the recorded moves round and round

#define DEZ_MAX_CRUISE_ROUTES 32
#define DEZ_MAX_CRUISE_POINTS 32

#pragma pack(push, 1)

    // One point of a patrol route (4 bytes).
    typedef struct
    {
        uint8_t presetNo; // 0: the point is empty
        uint8_t dwell;    // seconds
        uint8_t speed;
        uint8_t reserved;
    } DEZ_CRUISE_POINT;

    // A patrol route (128 bytes), points in route order.
    typedef struct
    {
        DEZ_CRUISE_POINT points[DEZ_MAX_CRUISE_POINTS];
    } DEZ_CRUISE_RET;

    // A box drawn on the picture (20 bytes), in 0-255 coordinates of the whole
    // picture: drawn from top left to bottom right it zooms in on the box, drawn
    // the other way round it zooms out by the same ratio; either way the box's
    // centre becomes the picture's centre.
    typedef struct
    {
        int32_t xTop;
        int32_t yTop;
        int32_t xBottom;
        int32_t yBottom;
        int32_t counter; // carried through
    } DEZ_POINT_FRAME;

#pragma pack(pop)

    DEZ_BOOL DEZ_PTZControlWithSpeed_Other(int userID, int channel, unsigned int command, unsigned int stop,
                                           unsigned int speed);
    DEZ_BOOL DEZ_PTZPreset_Other(int userID, int channel, unsigned int command, unsigned int preset);
    DEZ_BOOL DEZ_PTZCruise_Other(int userID, int channel, unsigned int command, unsigned char route,
                                 unsigned char point, unsigned short value);
    // Fills the route's 32 points.
    DEZ_BOOL DEZ_GetPTZCruise(int userID, int channel, int route, DEZ_CRUISE_RET* cruise);
    DEZ_BOOL DEZ_PTZTrack_Other(int userID, int channel, unsigned int command);
    DEZ_BOOL DEZ_PTZSelZoomIn_EX(int userID, int channel, const DEZ_POINT_FRAME* box);
    // Focuses once on what the picture shows, then leaves the focus there.
    DEZ_BOOL DEZ_FocusOnePush(int userID, int channel);
    // Brings zoom, focus and iris back to where the lens starts.
    DEZ_BOOL DEZ_ResetLens(int userID, int channel);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(DEZ_CRUISE_POINT) == 4, "DEZ_CRUISE_POINT must be 4 bytes");
static_assert(sizeof(DEZ_CRUISE_RET) == 128, "DEZ_CRUISE_RET must be 128 bytes");
static_assert(sizeof(DEZ_POINT_FRAME) == 20, "DEZ_POINT_FRAME must be 20 bytes");
#endif
