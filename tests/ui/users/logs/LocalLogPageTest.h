#pragma once

#include <QObject>

#include <memory>

namespace DizidTest
{
class CLogSite;
}
class CLocalLogWidget;

class LocalLogPageTest : public QObject
{
    Q_OBJECT

public:
    LocalLogPageTest();
    ~LocalLogPageTest() override;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rangeLimits_data();
    void rangeLimits();
    void filtersFollowTheKind();
    void searchesByKindSubKindAndUser();
    void longTextsShowWholeBesideFreeRoom();
    void showsManyRowsWithoutStalling();
    void cancelKeepsTheRowsShown();
    void backupIsReadBackByTheViewer();
    void backupFileNames_data();
    void backupFileNames();
    void backupFailures();
    void viewerRefusesAWrongRootOrAHugeFileAndShowsRemoteLogs();
    void viewerShowsHostileContentAsPlainText();
    void viewerShowsAtMostTheSearchPagesRowsAndSaysSo();
    void viewerLoadsDroppedFiles();
    void actionsOpenClipsAndSnapshots();
    void resetOnClose();
    void registersWithTheProgram();

private:
    std::unique_ptr<DizidTest::CLogSite> m_pSite;
    std::unique_ptr<CLocalLogWidget> m_pPage;
};
