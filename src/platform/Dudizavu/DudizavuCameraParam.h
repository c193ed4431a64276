// The camera parameter record (152 bytes, commands 1067 / 1068) with the device's field names:
// the same bytes as tagDEZ_CAMERAPARAMCFG, which carries them unnamed.  Single bytes unless
// noted; the reserved bytes are the device's and travel back unchanged.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

typedef struct
{
    uint32_t size;                  // 0
    uint8_t brightness;             // 4
    uint8_t contrast;               // 5
    uint8_t sharpness;              // 6
    uint8_t saturation;             // 7
    uint8_t hue;                    // 8
    uint8_t reserved1[3];           // 9
    uint8_t gain;                   // 12
    uint8_t reserved2[7];           // 13
    uint8_t whiteBalanceMode;       // 20
    uint8_t whiteBalanceRGain;      // 21
    uint8_t whiteBalanceBGain;      // 22
    uint8_t reserved3[6];           // 23
    uint8_t autoApertureLevel;      // 29
    uint8_t reserved4[2];           // 30
    uint32_t exposureTime;          // 32: microseconds
    uint8_t reserved5[8];           // 36
    uint8_t gammaCorrectionEnabled; // 44
    uint8_t gammaCorrectionLevel;   // 45
    uint8_t reserved6[6];           // 46
    uint8_t wdrMode;                // 52: 0 disabled, 1 enabled, 2 auto
    uint8_t wdrLevel1;              // 53
    uint8_t wdrLevel2;              // 54
    uint8_t wdrContrastLevel;       // 55
    uint8_t reserved7[16];          // 56
    uint8_t dayNightFilterType;     // 72: 0 day, 1 night, 2 auto
    uint8_t reserved8[3];           // 73
    uint8_t dayToNightFilterLevel;  // 76
    uint8_t nightToDayFilterLevel;  // 77
    uint8_t dayNightFilterTime;     // 78
    uint8_t reserved9[5];           // 79
    uint8_t backlightMode;          // 84: 0-6
    uint8_t backlightLevel;         // 85
    uint8_t reserved10[22];         // 86
    uint8_t dnrMode;                // 108: 0 disabled, 1 normal, 2 expert
    uint8_t dnrLevel;               // 109
    uint8_t dnrSpectralLevel;       // 110
    uint8_t dnrTemporalLevel;       // 111
    uint8_t reserved11[4];          // 112
    uint8_t powerLineFrequency;     // 116: 0 50 Hz, 1 60 Hz
    uint8_t irisMode;               // 117: 0 auto, 1 manual
    uint8_t mirror;                 // 118: 0-3
    uint8_t digitalZoom;            // 119: 0-2
    uint8_t deadPixelDetect;        // 120
    uint8_t reserved12;             // 121
    uint8_t eptz;                   // 122
    uint8_t localOutput;            // 123: 0-2, 20-28
    uint8_t reserved13;             // 124
    uint8_t lineEncode;             // 125
    uint8_t reserved14[25];         // 126
    uint8_t sceneMode;              // 151: 0 outdoor, 1 indoor
} tagDEZ_CAMERAPARAM_FIELDS;

static_assert(sizeof(tagDEZ_CAMERAPARAM_FIELDS) == 152 && sizeof(tagDEZ_CAMERAPARAMCFG) == 152,
              "the camera parameter record is 152 bytes");
static_assert(offsetof(tagDEZ_CAMERAPARAM_FIELDS, gain) == 12 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, whiteBalanceMode) == 20 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, autoApertureLevel) == 29 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, exposureTime) == 32 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, gammaCorrectionEnabled) == 44 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, wdrMode) == 52 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, dayNightFilterType) == 72 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, dayToNightFilterLevel) == 76 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, backlightMode) == 84 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, dnrMode) == 108 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, powerLineFrequency) == 116 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, eptz) == 122 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, localOutput) == 123 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, lineEncode) == 125 &&
                  offsetof(tagDEZ_CAMERAPARAM_FIELDS, sceneMode) == 151,
              "camera parameter fields at the device's offsets");

inline tagDEZ_CAMERAPARAM_FIELDS CameraParamFields(const tagDEZ_CAMERAPARAMCFG& record)
{
    tagDEZ_CAMERAPARAM_FIELDS fields;
    std::memcpy(&fields, &record, sizeof(fields));
    return fields;
}

inline tagDEZ_CAMERAPARAMCFG CameraParamRecord(const tagDEZ_CAMERAPARAM_FIELDS& fields)
{
    tagDEZ_CAMERAPARAMCFG record;
    std::memcpy(&record, &fields, sizeof(record));
    return record;
}
