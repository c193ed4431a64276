// The draw-frame quota dialog: how moving one share moves the others, and that only shares
// adding up to 100 are stored.
#include "ui/encoderconfig/storage/HDDDrawFrame.h"

#include "support/Pump.h"

#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace
{
using Shares = std::array<int, 3>; // ordinary, draw frame, picture

class HDDDrawFrameTest : public ::testing::Test
{
protected:
    std::unique_ptr<CHDDDrawFrame> Open(Shares loaded)
    {
        auto dialog = std::make_unique<CHDDDrawFrame>(nullptr);
        dialog->Record().size = sizeof(tagDEZ_DRAWFRAME_DISK_QUOTA_CFG);
        dialog->Record().reserved[3] = 0x5A;
        dialog->Record().ordinaryRecordPercent = static_cast<uint8_t>(loaded[0]);
        dialog->Record().drawFrameRecordPercent = static_cast<uint8_t>(loaded[1]);
        dialog->Record().picturePercent = static_cast<uint8_t>(loaded[2]);
        dialog->ShowDrawFrameInfo();
        dialog->show();
        return dialog;
    }

    // The shares as the sliders show them; the spin boxes must agree.
    static Shares Shown(CHDDDrawFrame& dialog)
    {
        Shares shown{};
        const char* names[] = {"Ordinary", "DrawFrame", "Picture"};
        for (int i = 0; i < 3; ++i)
        {
            const int slider = dialog.findChild<QSlider*>(QString("m_p%1Slider").arg(names[i]))->value();
            const int spin = dialog.findChild<QSpinBox*>(QString("m_p%1spinBox").arg(names[i]))->value();
            EXPECT_EQ(slider, spin) << names[i];
            shown[i] = slider;
        }
        return shown;
    }

    static QSlider* Slider(CHDDDrawFrame& dialog, const char* name)
    {
        return dialog.findChild<QSlider*>(QString("m_p%1Slider").arg(name));
    }
};

TEST_F(HDDDrawFrameTest, LoadingAndMovingCoupleTheShares)
{
    const struct
    {
        const char* what;
        Shares loaded;
        const char* moved; // null: only loaded
        int to;
        Shares expected;
    } cases[] = {
        {"load 30/50/20", {30, 50, 20}, nullptr, 0, {30, 50, 20}},
        {"load 25/25/25", {25, 25, 25}, nullptr, 0, {40, 35, 25}},
        {"load zeros", {0, 0, 0}, nullptr, 0, {20, 30, 0}},
        {"draw frame to 60", {30, 50, 20}, "DrawFrame", 60, {30, 60, 10}},
        {"draw frame to 75", {30, 50, 20}, "DrawFrame", 75, {20, 80, 0}},
        {"draw frame to 70 from 40/50/10", {40, 50, 10}, "DrawFrame", 70, {20, 80, 0}},
        {"ordinary to 35", {30, 50, 20}, "Ordinary", 35, {35, 45, 20}},
        {"picture to 0", {30, 50, 20}, "Picture", 0, {30, 70, 0}},
    };
    for (const auto& c : cases)
    {
        auto dialog = Open(c.loaded);
        if (c.moved != nullptr)
            Slider(*dialog, c.moved)->setValue(c.to);
        EXPECT_EQ(Shown(*dialog), c.expected) << c.what;
    }
}

TEST_F(HDDDrawFrameTest, OneClickOnASpinBoxArrow)
{
    auto dialog = Open({30, 50, 20});
    dialog->findChild<QSpinBox*>("m_pDrawFramespinBox")->stepUp();
    EXPECT_EQ(Shown(*dialog), (Shares{30, 51, 19}));
}

// Shares that do not add up to 100 are refused; once they do, Confirm stores them and keeps
// the record's other bytes.
TEST_F(HDDDrawFrameTest, ConfirmStoresOnlySharesOfOneHundred)
{
    auto dialog = Open({0, 0, 0});
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_NE(dialog->result(), QDialog::Accepted) << "20 + 30 + 0 is 50";
    EXPECT_EQ(dialog->Record().ordinaryRecordPercent, 0);

    Slider(*dialog, "Picture")->setValue(30);
    Slider(*dialog, "Ordinary")->setValue(40);
    ASSERT_EQ(Shown(*dialog), (Shares{40, 30, 30}));
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Record().ordinaryRecordPercent, 40);
    EXPECT_EQ(dialog->Record().drawFrameRecordPercent, 30);
    EXPECT_EQ(dialog->Record().picturePercent, 30);
    EXPECT_EQ(dialog->Record().reserved[3], 0x5A);
}
} // namespace
