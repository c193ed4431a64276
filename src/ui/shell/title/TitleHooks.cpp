#include "ui/shell/title/TitleHooks.h"

#include "ui/widgets/dialogs/message/InformationDlg.h"

namespace qDizid
{

std::function<int(int, QWidget*)> CTitleHooks::RunLoginDialog;
std::function<void(int, QWidget*)> CTitleHooks::RunSystemOption;
std::function<void(QWidget*)> CTitleHooks::RunDeviceSetalarm;
std::function<int(QWidget*)> CTitleHooks::RunGuide;
std::function<void(QWidget*)> CTitleHooks::ShowBroadcast;
std::function<QWidget*(CTitleHooks::ViewerKind, QWidget*)> CTitleHooks::CreateViewer;
std::function<void(QWidget*, const QString&)> CTitleHooks::SetSnapshotFolder;
std::function<bool(int)> CTitleHooks::IsPageAvailable;
std::function<void(int)> CTitleHooks::ShowView;
std::function<void(const QString&, QWidget*, bool)> CTitleHooks::ShowNotice;
std::function<QWidget*()> CTitleHooks::MainWindow;
std::function<bool(CTitleHooks::TransferKind, const QString&, QString&)> CTitleHooks::RunTransfer;
std::function<bool()> CTitleHooks::IsTalkOrBroadcastRunning;
std::function<int()> CTitleHooks::VersionType;
std::function<bool(int)> CTitleHooks::VerifyPermission;
std::function<bool()> CTitleHooks::IsSuperUser;
std::function<void(int, const QString&)> CTitleHooks::AddOperationLog;
std::function<QString(bool, QWidget*, const QString&, const QString&)> CTitleHooks::ChooseFile;

void CTitleHooks::Notice(const QString& text, QWidget* at, bool addEvent)
{
    if (ShowNotice)
        ShowNotice(text, at, addEvent);
    else
        CInformationDlg::ShowInformationAtScreenRightBottom(text, at, false);
}

} // namespace qDizid
