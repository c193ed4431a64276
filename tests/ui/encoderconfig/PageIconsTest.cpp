// Every page of the encoder dialog's list shows an icon beside its name.
#include "EncoderFixture.h"

#include <QListWidget>

#include <gtest/gtest.h>

TEST(EncoderPageIcons, EveryPageShowsItsIcon)
{
    EncoderTest::tagDeviceStandIns standIns;
    CDeviceConfig dialog(1, nullptr, standIns.Bind());
    auto* pages = dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 15);
    for (int row = 0; row < pages->count(); ++row)
    {
        const QIcon icon = pages->item(row)->icon();
        EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << pages->item(row)->text().toStdString();
    }
}
