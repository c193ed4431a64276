// A shown window's picture for the screenshot tour, saved as
// screenshots/encoderconfig/<name>.png in the build folder: it must show something and cut no text.
#pragma once

#include "support/ScreenshotCheck.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QStyle>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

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
    ~CAppStyle()
    {
        qApp->setStyleSheet(m_sheet);
        QApplication::setStyle(m_style);
    }
    CAppStyle(const CAppStyle&) = delete;
    CAppStyle& operator=(const CAppStyle&) = delete;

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
    const QStringList cuts = qDizid::CutTexts(&window);
    EXPECT_TRUE(cuts.isEmpty()) << name << " cuts: " << cuts.join(" ; ").toStdString();
}
} // namespace EncoderTest
