// Dudizavu: the capability documents that DEZ_GetDeviceAbility returns, and the
// list types of the compression ability answer.  Included by Dudizavu.h (include
// that one); the conventions there hold here too.
//
// Capability documents
// - The answer is an XML text written into the output buffer without a terminating
//   zero: a caller that zero-fills a buffer larger than the text reads it as a
//   string; a text that fills the buffer exactly has no terminator.
// - An answer larger than the output buffer fails with DEZ_ERR_BUFFER_TOO_SMALL
//   (43); the caller asks again with a larger buffer.
// - Where an ability takes a request text, the text goes in as input: its
//   characters, no terminating zero, inputSize its length.  "none" below: input
//   null and inputSize 0.
// - A device that does not offer a document (or the part of one a request names)
//   fails with DEZ_ERR_UNSUPPORTED (23); a channel it does not have with
//   DEZ_ERR_CHANNEL; a request text it cannot read with DEZ_ERR_BAD_DATA.
// - Channel lists in request texts are decimal numbers joined by ',' ("1,2,5"), or
//   "0xff" for every channel.
#pragma once

// ---- capability documents (DEZ_GetDeviceAbility), request text, answer's root ----------------
#define DEZ_ABILITY_DOC_BASIC 1           // none; BasicCapability
#define DEZ_ABILITY_DOC_NETWORK_SETTING 2 // none; NetworkSetting
#define DEZ_ABILITY_DOC_AV_COMPRESS 3     // none; AudioVideoCompressInfo of every channel
#define DEZ_ABILITY_DOC_CURRENT_COMPRESS                                                                     \
    4                                  // <CurrentCompressInfo><ChannelNumber>c</ChannelNumber>
                                       // <VideoEncodeType>e</VideoEncodeType><VideoResolution>r
                                       // </VideoResolution></CurrentCompressInfo>; CurrentCompressInfo
#define DEZ_ABILITY_DOC_CAMERA_IMAGE 5 // none; CAMERAPARA of every channel
#define DEZ_ABILITY_DOC_RAID 7         // none; RAID
#define DEZ_ABILITY_DOC_AV_COMPRESS_OF                                                                       \
    8                                     // <AudioVideoCompressInfo>, then any of <AudioChannelNumber>,
                                          // <VoiceTalkChannelNumber>, <VideoChannelNumber> with a
                                          // channel list; AudioVideoCompressInfo of those channels only
#define DEZ_ABILITY_DOC_CAMERA_IMAGE_OF 9 // <CAMERAPARA><ChannelNumber>list</ChannelNumber></CAMERAPARA>
#define DEZ_ABILITY_DOC_ALARM                                                                                \
    10 // <AlarmAbility version="2.0"><channelID>list</channelID>
       // </AlarmAbility>; AlarmAbility
#define DEZ_ABILITY_DOC_DYN_CHANNEL                                                                          \
    11 // <DynChannelAbility version="2.0"><channelNO>c</channelNO>
       // </DynChannelAbility>; DynChannelAbility
#define DEZ_ABILITY_DOC_NET_APP                                                                              \
    13 // <NetAppAbility version="2.0"><Part/></NetAppAbility>;
       // NetAppAbility holding only that part
#define DEZ_ABILITY_DOC_VIDEO_PIC                                                                            \
    14                                  // <VideoPicAbility version="2.0"><channelNO>c</channelNO>
                                        // [<Part/>]</VideoPicAbility>; VideoPicAbility of the
                                        // channel, only that part when one is named
#define DEZ_ABILITY_DOC_JPEG_CAPTURE 15 // as 14 with JpegCaptureAbility

// ---- list types of the compression ability (DEZ_COMPRESSIONCFG_ABILITY) ------------------------
// Items of the resolution lists: value a resolution code, description its name ("4CIF");
// of the frame-rate list: a frame-rate code, 0 the full rate; of the bitrate list: a bitrate
// code (kbit/s by the code's table, bit 31 set for a self-defined rate).
#define DEZ_ABILITY_LIST_MAIN_RESOLUTIONS 1
#define DEZ_ABILITY_LIST_SUB_RESOLUTIONS 2
#define DEZ_ABILITY_LIST_EVENT_RESOLUTIONS 3
#define DEZ_ABILITY_LIST_FRAME_RATES 4
#define DEZ_ABILITY_LIST_BITRATES 6
