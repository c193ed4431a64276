#include "ui/widgets/base/CoreTexts.h"

#include "ui/widgets/base/Helper.h"

#include "module/Public/StringResource.h"

#include <QCoreApplication>

#include <cctype>
#include <cstring>
#include <string>

namespace qDizid
{

namespace
{

const char* const kContext = "CDizidApplication";

// The conversions of a printf format in order ("s", "d", "ld" ...); false when the text
// holds a "%" that starts no complete conversion.  "%%" is a plain percent sign.
bool Conversions(const std::string& format, std::string& conversions)
{
    conversions.clear();
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%')
            continue;
        if (++i < format.size() && format[i] == '%')
            continue;
        while (i < format.size() && std::strchr("-+ #0", format[i]) != nullptr)
            ++i;
        while (i < format.size() && (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == '.'))
            ++i;
        std::string conversion;
        while (i < format.size() && std::strchr("hljztL", format[i]) != nullptr)
            conversion += format[i++];
        if (i >= format.size() || std::strchr("diouxXeEfgGcsp", format[i]) == nullptr)
            return false;
        conversions += conversion + format[i] + ' ';
    }
    return true;
}

bool SameConversions(const std::string& translated, const std::string& english)
{
    std::string mine, theirs;
    return Conversions(translated, mine) && Conversions(english, theirs) && mine == theirs;
}

template <std::size_t N>
void Fill(char (&slot)[N], const char* english, bool isFormat = false, const QString& suffix = QString())
{
    const int capacity = static_cast<int>(N) - 1;
    const QString translated = QCoreApplication::translate(kContext, english) + suffix;
    std::string text = ConvertFromUnicodeLimited(translated, true, capacity);
    if (isFormat && !SameConversions(text, english))
        text = ConvertFromUnicodeLimited(QString::fromUtf8(english), true, capacity);
    Dizid::SetResourceText(slot, text.c_str());
}

} // namespace

void LoadCoreTexts(Dizid::StringResource& record)
{
    // The blank that follows the table texts is not part of their translation.
    Fill(record.szNotSameTable, QT_TRANSLATE_NOOP("CDizidApplication", "Not the same table:"), false,
         QStringLiteral(" "));
    Fill(record.szNoTable, QT_TRANSLATE_NOOP("CDizidApplication", "No table:"), false, QStringLiteral(" "));
    Fill(record.szCamera, QT_TRANSLATE_NOOP("CDizidApplication", "Camera"));
    Fill(record.szIPCamera, QT_TRANSLATE_NOOP("CDizidApplication", "IPCamera"));
    Fill(record.szZeroCamera, QT_TRANSLATE_NOOP("CDizidApplication", "ZeroCamera"));
    Fill(record.szSemaphoreAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Sensor Alarm"));
    Fill(record.szHDDFullAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "HDD Full Alarm"));
    Fill(record.szSignalLossAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Video Lost Alarm"));
    Fill(record.szMotionDetectionAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Motion Detection Alarm"));
    Fill(record.szVcaTraversePlaneAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "VCA traverse plane Alarm"));
    Fill(record.szVcaIntrusionAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "VCA intrusion Alarm"));
    Fill(record.szDefocusAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Defocus Alarm"));
    Fill(record.szUploadFaceSnapAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Face Detection Alarm"));
    Fill(record.szSceneChangeAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Scence Change Alarm"));
    Fill(record.szAudioExceptionAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Audio Exception Alarm"));
    Fill(record.szAudioMutationAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Audio Mutation Alarm"));
    Fill(record.szHDDNotFormattedAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "HDD Unformatted Alarm"));
    Fill(record.szHDDReadWriteFailedAlarm,
         QT_TRANSLATE_NOOP("CDizidApplication", "HDD Read/Write Error Alarm"));
    Fill(record.szMaskAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Video Tampering Alarm"));
    Fill(record.szVideoStandardNotMatchAlarm,
         QT_TRANSLATE_NOOP("CDizidApplication", "Video Standard Mismatch Alarm"));
    Fill(record.szIllegalAccessAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Illegal Access Alarm"));
    Fill(record.szVideoSignalExceptionAlarm,
         QT_TRANSLATE_NOOP("CDizidApplication", "Video Signal Exception"));
    Fill(record.szRecordErrorAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Alarm For Record Error"));
    Fill(record.szRaidExceptionAlarm, QT_TRANSLATE_NOOP("CDizidApplication", "Array Exception"));
    Fill(record.szResolutionNotMatchAlarm,
         QT_TRANSLATE_NOOP("CDizidApplication", "Input/recording resolution mismatch"));
    Fill(record.szDeviceGuardFailed,
         QT_TRANSLATE_NOOP("CDizidApplication", "Failed to setup alarm, device name: %s, error code: %d."),
         true);
    Fill(record.szNVRGuardFailed,
         QT_TRANSLATE_NOOP("CDizidApplication", "Failed to setup alarm, NVR name: %s, error code: %d."),
         true);
    Fill(record.szDecoderGuardFailed,
         QT_TRANSLATE_NOOP("CDizidApplication", "Failed to setup alarm, decoder name: %s, error code: %d."),
         true);
    Fill(record.szSwitchAlarms, QT_TRANSLATE_NOOP("CDizidApplication", "Switch Alarms"));
    Fill(record.szAnalogAlarms, QT_TRANSLATE_NOOP("CDizidApplication", "Analog Alarms"));
    Fill(record.szFaultAlarms, QT_TRANSLATE_NOOP("CDizidApplication", "Fault Alarms"));
    Fill(record.szPullOutSubBoard, QT_TRANSLATE_NOOP("CDizidApplication", "Pull Out Sub Board"));
    Fill(record.szInsertSubBoard, QT_TRANSLATE_NOOP("CDizidApplication", "Insert Sub Board"));
    Fill(record.szOverTemperatureMax, QT_TRANSLATE_NOOP("CDizidApplication", "Over temperature Max limits"));
    Fill(record.szOverTemperatureMin, QT_TRANSLATE_NOOP("CDizidApplication", "Over Temperature Min Limits"));
    Fill(record.szFanStateException, QT_TRANSLATE_NOOP("CDizidApplication", "Fan State Exception"));
    Fill(record.szSubSystemException, QT_TRANSLATE_NOOP("CDizidApplication", "Sub System Exception"));
    Fill(record.szOpticalException, QT_TRANSLATE_NOOP("CDizidApplication", "Optical Excption"));
    Fill(record.szFrontPanelException, QT_TRANSLATE_NOOP("CDizidApplication", "Front Panel Excption"));
}

} // namespace qDizid
