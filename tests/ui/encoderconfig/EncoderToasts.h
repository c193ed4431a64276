// The toasts shown while it lives: the notice service installed for a test of the encoder
// dialog and its sub-dialogs.
#pragma once

#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace EncoderTest
{
struct tagToasts
{
    std::unique_ptr<CBusinessInterfaceMgr> service = std::make_unique<CBusinessInterfaceMgr>();
    QStringList shown;
    tagToasts()
    {
        QObject::connect(service.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         service.get(),
                         [this](const QString& text, QPointer<QWidget>, bool) { shown << text; });
    }
    QString Last() const { return shown.isEmpty() ? QString() : shown.last(); }
};
} // namespace EncoderTest
