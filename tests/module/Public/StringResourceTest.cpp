#include "module/Public/StringResource.h"

#include <gtest/gtest.h>

using namespace Dizid;

TEST(StringResource, DefaultsBeforeTheApplicationFillsThem)
{
    const StringResource& r = g_struStrResource;
    EXPECT_STREQ(r.szMotionDetectionAlarm, "Motion detection alarm");
    EXPECT_STREQ(r.szVcaTraversePlaneAlarm, "");
    EXPECT_STREQ(r.szCamera, "Camera");
    EXPECT_STREQ(r.szNotSameTable, "Not the same table: ");
    EXPECT_STREQ(r.szDeviceGuardFailed, "Failed to setup alarm, device name: %s, error code: %d.");
    EXPECT_STREQ(r.szFrontPanelException, "Front Panel Excption");
    EXPECT_TRUE(r.strDBPath.empty());
    const char* videoOutputs[] = {r.szBNC, r.szVGA, r.szHDMI, r.szDVI, r.szHD};
    const char* words[] = {"BNC", "VGA", "HDMI", "DVI", "HD"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(videoOutputs[i], words[i]);
}

TEST(StringResource, TranslationIsCutToSlotSizeMinusOneAndZeroTerminated)
{
    StringResource r;
    const std::string longText(100, 'k');
    SetResourceText(r.szCamera, longText.c_str());
    EXPECT_EQ(std::string(r.szCamera), longText.substr(0, sizeof r.szCamera - 1));
    EXPECT_EQ(r.szCamera[sizeof r.szCamera - 1], '\0');
    EXPECT_STREQ(r.szIPCamera, "IPCamera"); // the neighbour is untouched

    SetResourceText(r.szCamera, "Kamera");
    EXPECT_STREQ(r.szCamera, "Kamera");
    SetResourceText(r.szCamera, nullptr);
    EXPECT_STREQ(r.szCamera, "");
}
