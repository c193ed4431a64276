// The video picture capability document of one channel: on-screen display, motion detection,
// video loss, tampering ("HideDetection"), privacy masks and the video input effect.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order, each after the one found
// last, so an element sent out of order is not seen; of a repeated element only the first is
// read.  Option lists come from an "opt" attribute, intervals from "min" and "max" attributes.
// Parse overwrites what it finds and never clears a flag.  No errors, no threads.

// An OSD item with an "enabled" element, true only for the exact text "true".  Supported when
// "enabled" is present.
class OSDItem
{
public:
    explicit OSDItem(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    bool enabled = false;
};

class ChannelName : public OSDItem
{
public:
    using OSDItem::OSDItem;
};

class Week : public OSDItem
{
public:
    using OSDItem::OSDItem;
};

// Supported when a child item is supported or an option list is non-empty.  OSDType holds the
// date-format numbers ("0" to "5") of the date patterns the device listed, in its order; patterns
// this program does not know are dropped.
class OSD
{
public:
    explicit OSD(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::ChannelName ChannelName;
    Dizid::Week Week;
    OptElement OSDType;
    OptElement OSDAttrib;
    OptElement OSDHourType;
    OptElement FontSize;
};

// The rows and columns of the motion grid for one video standard; supported when either is present.
class GridGranularity
{
public:
    explicit GridGranularity(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int rowGranularity = 0;
    unsigned int columnGranularity = 0;
};

class VideoFormatP : public GridGranularity
{
public:
    using GridGranularity::GridGranularity;
};

class VideoFormatN : public GridGranularity
{
public:
    using GridGranularity::GridGranularity;
};

class Grid
{
public:
    explicit Grid(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::VideoFormatP VideoFormatP; // PAL
    Dizid::VideoFormatN VideoFormatN; // NTSC
};

class MotionDetection
{
public:
    explicit MotionDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement regionType;
    Dizid::Grid Grid;
    MinMaxElement sensitivityLevel; // marks supported whenever present
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    OptElement trigAlarmOut;
    OptElement trigRecordChan;
};

class VILostDetection
{
public:
    explicit VILostDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    OptElement trigAlarmOut;
};

// The coordinate ranges of an area under one video standard; supported when either is present.
class AreaRange
{
public:
    explicit AreaRange(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    MinMaxElement AreaX;
    MinMaxElement AreaY;
};

class PAL : public AreaRange
{
public:
    using AreaRange::AreaRange;
};

class NTSC : public AreaRange
{
public:
    using AreaRange::AreaRange;
};

// One tampering or privacy-mask area.
class DetectionArea
{
public:
    explicit DetectionArea(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int id = 0;
    Dizid::PAL PAL;
    Dizid::NTSC NTSC;
};

class HideArea : public DetectionArea
{
public:
    using DetectionArea::DetectionArea;
};

class PrivacyMaskArea : public DetectionArea
{
public:
    using DetectionArea::DetectionArea;
};

// Tampering detection.  Only the first "HideArea" is read, whatever HideAreaNum says.
class HideDetection
{
public:
    explicit HideDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int HideAreaNum = 0;
    Dizid::HideArea HideArea;
    OptElement sensitivity;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    OptElement trigAlarmOut;
};

// Only the first "PrivacyMaskArea" is read.
class PrivacyMask
{
public:
    explicit PrivacyMask(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int PrivacyMaskAreaNum = 0;
    Dizid::PrivacyMaskArea PrivacyMaskArea;
};

// Image adjustment at the video input.  Every range but contrast marks the record supported
// whenever present; contrast is stored without marking it.
class VideoInputEffect
{
public:
    explicit VideoInputEffect(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement mode;
    MinMaxElement bright;
    MinMaxElement contrast;
    MinMaxElement saturation;
    MinMaxElement hue;
    MinMaxElement sharpness;
    MinMaxElement denoising;
};

// The whole document, root "VideoPicAbility" (it may be missing).  A holder resets the record by
// assigning VideoPicAbility("") before parsing a new answer into it.
class VideoPicAbility
{
public:
    explicit VideoPicAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int channelNO = 0; // marks supported whenever present
    Dizid::OSD OSD;
    Dizid::MotionDetection MotionDetection;
    Dizid::VILostDetection VILostDetection;
    Dizid::HideDetection HideDetection;
    Dizid::PrivacyMask PrivacyMask;
    Dizid::VideoInputEffect VideoInputEffect;
};

} // namespace Dizid
