// What the storage dialog tests share: the notices a dialog raised, and its Confirm button.
#pragma once

#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace DizidTest
{
// Installs the notice service for its lifetime and keeps the event rows and toasts it shows.
class CNoticeRecorder
{
public:
    CNoticeRecorder() : m_notices(std::make_unique<CBusinessInterfaceMgr>())
    {
        m_notices->SetEventSink([this](const QString& text, const QDateTime&) { rows << text; });
        QObject::connect(m_notices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         m_notices.get(),
                         [this](const QString& text, QPointer<QWidget>, bool) { toasts << text; });
    }

    QStringList rows;   // notices with an event-list row
    QStringList toasts; // every toast

private:
    std::unique_ptr<CBusinessInterfaceMgr> m_notices;
};

inline void ClickConfirm(QWidget& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        if (button->text() == "Confirm")
            return QTest::mouseClick(button, Qt::LeftButton);
    }
    ADD_FAILURE() << "no Confirm button";
}
} // namespace DizidTest
