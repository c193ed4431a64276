// The "Local Log Search" page (view type LocalLogSearch): searches the client's own alarm, operation and
// system logs by kind, sub-kind, user, group, camera and a time range of at most 2591999
// seconds.  The search runs on CLogSearchThread behind a progress dialog, which counts the rows
// handed over 500 at a time; the table takes them all in one go when the search ends (or is
// cancelled), at most 10000 rows, oldest first; the page says when the limit was met.
// From the table the user opens a row's clip or snapshot and backs the rows up into an XML file.
// UI thread only; destroying the page stops the search and waits for it.
#pragma once

#include <QList>
#include <QPointer>

#include <memory>

#include "ui/widgets/views/model/TreeViewItem.h"

#include "ui/shell/window/pages/BaseFrame.h"
#include "ui/widgets/controls/Progress.h"

namespace DizidUiForMac
{
class Ui_CLocalLogWidgetClass;
}
class CLogSearchThread;
class CLogSubTypeModel;
class QModelIndex;
class QStandardItemModel;
class UserModel;

class CLocalLogWidget : public CBaseFrame
{
    Q_OBJECT
public:
    static constexpr long s_nMaxRangeSeconds = 2591999;

    explicit CLocalLogWidget(QWidget* parent = nullptr);
    ~CLocalLogWidget() override;

    int GetType() override { return qDizid::struFrameTypeData::LocalLogSearch; }
    bool IsClose() override;
    void OnUpdate() override;
    // Whether the chosen kind and sub-kind are tied to cameras (the group and camera filters apply).
    bool IsRelatedWithStream() const;

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

public slots:
    void on_pSearchBtn_clicked();
    void on_pBackupBtn_clicked();
    void OnLogTypeChanged(int iIndex);
    void OnMinorTypeChanged(const QString& text);
    void OnGroupIndexChanged(int index);
    void OnCancelFindLog();
    void OnSetInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void OnBackUp(const QString& strXmlName);
    // reason: why the file could not be opened (OpenFailed), else empty.
    void OnWriteOver(int result, const QString& reason = QString());
    void OnClickAction(const QModelIndex& index);

protected:
    void customEvent(QEvent* event) override;

private:
    void InitFrame();
    void InitResultTable();
    // The range check of a search; false after its notice.
    bool IsRangeAccepted();
    bool HasEmptyFilter() const;
    std::vector<unsigned> ChosenUsers() const;
    void WriteOperationLog(Dizid::OpLog::Code code, const char* content);
    void ShowSearchEnd();
    // The rows handed over so far into the table, in one model reset, scrolled to the last.
    void ShowArrivedRows();
    void DropArrivedRows();

    std::unique_ptr<DizidUiForMac::Ui_CLocalLogWidgetClass> m_pUi;
    std::unique_ptr<CLogSearchThread> m_pSearchThread;
    CLogSubTypeModel* m_pSubTypeModel = nullptr;
    UserModel* m_pUsers = nullptr;
    QStandardItemModel* m_pGroups = nullptr;
    QStandardItemModel* m_pCameras = nullptr;
    int m_iLastLogType = -1;
    QList<CTreeViewItem*> m_arrivedRows; // the page's until shown
};
