#pragma once

#include <QObject>

#include <memory>

namespace DizidTest
{
class CLogSite;
}

class LogSearchTest : public QObject
{
    Q_OBJECT

public:
    LogSearchTest();
    ~LogSearchTest() override;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void subKindRows_data();
    void subKindRows();
    void kindNames();
    void adaptersResolveNames();
    void handsOverInChunks_data();
    void handsOverInChunks();
    void capsAtTheLimit();
    void stopsWhileWaiting();
    void endsCleanly();
    void filtersReachTheQueries_data();
    void filtersReachTheQueries();
    void searchesAHundredThousandRowsPerKind();

private:
    std::unique_ptr<DizidTest::CLogSite> m_pSite;
};
