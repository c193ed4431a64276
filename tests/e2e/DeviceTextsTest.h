#pragma once

#include <QObject>
#include <memory>

class CProgramRun;

namespace Dizid::Test
{
class CDevSimProcess;
}

class DeviceTextsTest : public QObject
{
    Q_OBJECT

public:
    DeviceTextsTest();
    ~DeviceTextsTest() override;

private slots:
    void initTestCase();
    void deviceNamesShowAsTheirText();
    void keyboardMessagesOfDevicesAreIgnored();
    void cleanupTestCase();

private:
    QString Command(const QString& line);
    std::string Sim(const std::string& line);
    // Polls an agent command until its answer starts with "ok"; that answer, or the last one.
    QString WaitForOk(const QString& line);

    std::unique_ptr<Dizid::Test::CDevSimProcess> m_pSim;
    std::unique_ptr<CProgramRun> m_pRun;
};
