// The encoder dialog's tour screenshots: the application's look while they are taken, and one
// shot saved under screenshots/encoderconfig/ in the build folder, checked for a blank picture,
// texts cut off or drawn over their siblings and, on a framed dialog, a title bar that its white
// title can be read on.
#pragma once

#include "support/OneLook.h"
#include "support/ScreenshotCheck.h"
#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

#include <gtest/gtest.h>

#include <string>

namespace EncoderTest
{
// The application's look for the screenshots, put back afterwards for the other tests.
class CAppStyle
{
public:
    CAppStyle() : m_sheet(qApp->styleSheet()), m_style(QApplication::style()->name())
    {
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
    }
    CAppStyle(const CAppStyle&) = delete;
    CAppStyle& operator=(const CAppStyle&) = delete;
    ~CAppStyle()
    {
        qApp->setStyleSheet(m_sheet);
        QApplication::setStyle(m_style);
    }

private:
    QString m_sheet;
    QString m_style;
};

inline void ShootWindow(QWidget& window, const std::string& name)
{
    window.show();
    QCoreApplication::processEvents();
    QDir().mkpath(DIZID_ENCODER_SCREENSHOT_DIR);
    const QImage shot = window.grab().toImage();
    const QString file = QDir(DIZID_ENCODER_SCREENSHOT_DIR).filePath(QString::fromStdString(name) + ".png");
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
    EXPECT_FALSE(DizidTest::IsSingleColour(shot)) << name << " is blank";
    const QStringList missing = DizidTest::MissingSheetPictures(window);
    EXPECT_TRUE(missing.isEmpty()) << name << " draws without " << missing.join(", ").toStdString();
    const QStringList bareDateKeys = DizidTest::DateKeysWithoutCalendar(window);
    EXPECT_TRUE(bareDateKeys.isEmpty())
        << name << " date keys without their calendar: " << bareDateKeys.join(", ").toStdString();
    const QStringList cuts = qDizid::CutTexts(&window);
    EXPECT_TRUE(cuts.isEmpty()) << name << " cuts: " << cuts.join(" ; ").toStdString();
    const QStringList faults = DizidTest::LookFaults(&window);
    EXPECT_TRUE(faults.isEmpty()) << name << ": " << faults.join(" ; ").toStdString();
    EXPECT_FALSE(DizidTest::IsDialogFrame(window) && DizidTest::HasLightTitleBar(shot))
        << name << ": the title bar is not the frame's dark bar";
}

inline void Shoot(CDeviceConfig& dialog, const std::string& name)
{
    ShootWindow(dialog, name);
    const QStringList keys = DizidTest::KeyRowFaults(&dialog);
    EXPECT_TRUE(keys.isEmpty()) << name << ": " << keys.join(" ; ").toStdString();
}
} // namespace EncoderTest
