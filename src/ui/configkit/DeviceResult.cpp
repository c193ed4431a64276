#include "ui/configkit/DeviceResult.h"

#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/DeviceLogin.h"
#include "ui/configkit/PageHost.h"

#include <QLabel>

#include <utility>

CDeviceResult::CDeviceResult(QLabel* line, tagSinks sinks) : m_pLine(line), m_sinks(std::move(sinks)) {}

void CDeviceResult::Begin()
{
    // The sink may still read what is shown, to take it back.
    if (m_sinks.withdraw)
        m_sinks.withdraw();
    m_failure = false;
    m_shown.clear();
    Show(QString());
}

void CDeviceResult::Succeeded(const QString& text, bool post)
{
    if (m_failure || text.isEmpty())
        return;
    m_shown = text;
    Show(text);
    if (post && m_sinks.post)
        m_sinks.post(text, false);
}

void CDeviceResult::Failed(const QString& text, bool withEvent)
{
    if (text.isEmpty())
        return;
    m_failure = true;
    m_shown = text;
    Show(text);
    if (m_sinks.post)
        m_sinks.post(text, withEvent);
}

void CDeviceResult::Notice(const QString& text, bool withEvent)
{
    if (withEvent)
        Failed(text, true);
    else
        Succeeded(text);
}

void CDeviceResult::Line(const QString& text)
{
    if (text.isEmpty())
        Begin();
    else
        Succeeded(text, false);
}

void CDeviceResult::DeviceAnswers()
{
    if (m_shown == CDeviceLogin::AwayNotice() || m_shown == CDeviceLogin::SlowNotice())
        Begin();
}

void CDeviceResult::FollowEdits(CPageHost& host)
{
    QObject::connect(&host, &CPageHost::SignalPageMade, &host,
                     [this, &host](int id)
                     {
                         if (CConfigPage* page = host.MadePage(id))
                             QObject::connect(page, &CConfigPage::SignalChanged, page, [this] { Begin(); });
                     });
}

void CDeviceResult::Show(const QString& text)
{
    if (m_pLine == nullptr)
        return;
    m_pLine->setText(text);
    m_pLine->setVisible(!text.isEmpty());
}
