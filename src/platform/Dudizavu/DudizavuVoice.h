// Dudizavu: two-way talk and broadcast.  Included by Dudizavu.h (include that
// one); the conventions there hold here too.
//
// Sound
// - Voice travels as G.711 mu-law, 8000 samples a second, mono, one byte per
//   sample.
// - The SDK captures the client's sound from the voice input and plays what a
//   device says during a talk on the voice output (platform/Vudove/VoiceDevices.h).
//   Both are silent until the program installs real devices; a silent input still
//   delivers silence at real-time pace, so audio flows either way.
// - A talk sends what is captured to its device and plays what the device sends
//   back.  A broadcast sends what is captured to every member device; members are
//   added and removed by handle whether or not the capture for broadcast runs.
#pragma once

#ifdef __cplusplus
extern "C"
{
#endif

// ---- voice data (DEZ_VOICE_DATA_CALLBACK flag) --------------------------------------------
#define DEZ_VOICE_FROM_CLIENT 0 // sound captured here and sent to the device
#define DEZ_VOICE_FROM_DEVICE 1 // sound the device sent

    // Voice data callback of a talk: buffer holds size bytes of G.711 mu-law, valid
    // only during the call.  Runs on the capture thread (DEZ_VOICE_FROM_CLIENT) or on
    // the talk's receiving thread (DEZ_VOICE_FROM_DEVICE), about every 20 to 40 ms;
    // it must return within a millisecond or two and must not stop its own talk nor
    // call DEZ_Cleanup.
    typedef void (*DEZ_VOICE_DATA_CALLBACK)(int talkHandle, char* buffer, unsigned int size,
                                            unsigned char flag, void* user);

    // Client audio callback of a broadcast: buffer holds the size bytes of G.711
    // mu-law just sent to every member, valid only during the call.  Runs on the
    // capture thread; the same limits as the voice data callback (it must not call
    // DEZ_ClientAudioStop).
    typedef void (*DEZ_CLIENT_AUDIO_CALLBACK)(char* buffer, unsigned int size, void* user);

    // ---- talk ------------------------------------------------------------------------------------
    // Opens a voice talk with the device (voice channel 1-based).  Returns the talk
    // handle or -1 (DEZ_ERR_TALK_BUSY when another client talks with it).  With
    // needCallback and a callback, the voice data of both directions is handed to
    // it.  When the talk's link drops, the exception callback gets
    // EXCEPTION_VOICE_EXCHANGE.
    int DEZ_StartVoiceCom_V30(int userID, unsigned int voiceChannel, DEZ_BOOL needCallback,
                              DEZ_VOICE_DATA_CALLBACK callback, void* user);
    // Closes the talk; no callback of it runs once this returns.
    DEZ_BOOL DEZ_StopVoiceCom(int talkHandle);

    // ---- broadcast -------------------------------------------------------------------------------
    // Starts capturing the client's sound for broadcast (callback may be null).
    // Fails with DEZ_ERR_ORDER while it runs already.
    DEZ_BOOL DEZ_ClientAudioStart_V30(DEZ_CLIENT_AUDIO_CALLBACK callback, void* user);
    // Stops that capture; no client audio callback runs once this returns.  Fails
    // with DEZ_ERR_ORDER when it does not run.  The members stay.
    DEZ_BOOL DEZ_ClientAudioStop(void);
    // Adds the device of a log-in to the broadcast (voice channel 1-based) over a
    // link of its own.  Returns the member handle (0 or more) or -1.
    int DEZ_AddDVR_V30(int userID, unsigned int voiceChannel);
    // Removes a member and closes its link.  DEZ_ERR_USER_ID for an unknown handle.
    DEZ_BOOL DEZ_DelDVR_V30(int memberHandle);

#ifdef __cplusplus
} // extern "C"
#endif
