// The log file viewer: a tool window that shows an XML log file chosen through its path box or
// dropped on it, without touching the database; at most the search page's 10000 rows, with a
// word when the file held more.  A log back-up file of the search page fills the
// local table; a device-log export file (first kind element "RemoteLog") the remote table.  Every
// value is shown as plain text.  In the local table an operation row's action button opens its
// clip or snapshot while the catalogue still lists it and the file exists.  The viewer deletes
// itself when closed.  The file is read on a worker (only a regular file, never through a link,
// up to s_nMaxFileBytes; a larger one is refused with a message before it is parsed) and parsed
// there, and shown on the UI thread; SignalFileHandled follows each chosen file.  UI thread only.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class CTableView;
struct tagLogFile;

namespace DizidUiForMac
{
class Ui_CLoadLogFileUi;
}
class QModelIndex;

class LoadLogFile : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr qint64 s_nMaxFileBytes = 32 * 1024 * 1024;

    explicit LoadLogFile(QWidget* parent = nullptr);
    ~LoadLogFile() override;

signals:
    void SignalFileHandled();

public slots:
    void OnComboBoxChanged(const QString& path);
    void OnClickAction(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;

private:
    void InitLocalTable();
    void InitRemoteTable();
    void ShowFile(const tagLogFile& file);
    void ShowLocalColumns(bool alarm);
    // The shown table's columns take the width their captions and values need; the viewer
    // widens for them as far as its screen allows.
    void FitColumns(CTableView* table);

    std::unique_ptr<DizidUiForMac::Ui_CLoadLogFileUi> m_pUi;
    quint64 m_uReadSerial = 0;
};
