#include "ui/devices/DeviceNotices.h"

#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QWidget>

namespace qDizid
{
std::function<void(const QString&, bool)> CDeviceNotices::Observer;
std::function<void(QWidget*, const QString&)> CDeviceNotices::TipObserver;
std::function<int(const QString&, const QString&)> CDeviceNotices::AskHook;
std::function<void(const QString&)> CDeviceNotices::TellHook;

int CDeviceNotices::Ask(const QString& title, const QString& text, QWidget* parent)
{
    if (AskHook)
        return AskHook(title, text);
    return CWarningDlg::CheckMessageInfo(title, text, parent);
}

int CDeviceNotices::AskDestructive(const QString& title, const QString& text, QWidget* parent)
{
    if (AskHook)
        return AskHook(title, text);
    return CWarningDlg::AskDestructive(title, text, parent);
}

void CDeviceNotices::Toast(const QString& text, QWidget* parent)
{
    if (Observer)
        Observer(text, false);
    NoticeToast(text, parent);
}

void CDeviceNotices::WithEvent(const QString& text, QWidget* parent)
{
    if (Observer)
        Observer(text, true);
    NoticeWithEvent(text, parent);
}

void CDeviceNotices::Error(unsigned int module, unsigned int number, const QString& text1,
                           const QString& text2, QWidget* parent)
{
    if (Observer)
        Observer(CBusinessInterfaceMgr::GetLastErrorInfo(module, number, text1, text2), true);
    NoticeError(module, number, text1, text2, parent);
}

namespace
{
using BoxFunction = int (*)(const QString& title, const QString& text, QWidget* parent);

void TellIn(BoxFunction box, const QString& title, const QString& text, QWidget* parent)
{
    if (CDeviceNotices::Observer)
        CDeviceNotices::Observer(text, true);
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowEventInformation(text);
    if (CDeviceNotices::TellHook)
    {
        CDeviceNotices::TellHook(text);
        return;
    }
    box(title, text, parent);
}
} // namespace

void CDeviceNotices::Tell(const QString& text, QWidget* parent)
{
    TellIn(&CWarningDlg::ShowMessageInfo, QObject::tr("Information"), text, parent);
}

void CDeviceNotices::TellError(unsigned int module, unsigned int number, const QString& text1,
                               const QString& text2, QWidget* parent)
{
    TellIn(&qDizid::ShowErrorBox, QObject::tr("Error"),
           CBusinessInterfaceMgr::GetLastErrorInfo(module, number, text1, text2), parent);
}

void CDeviceNotices::FieldTip(QWidget* field, const QString& text, bool focus)
{
    if (TipObserver)
        TipObserver(field, text);
    if (focus)
        field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

void CDeviceNotices::InstallRemoteConfigSink()
{
    Dizid::CSingleton<CRemoteConfigMgr>::Instance()->SetNoticeSink(
        [](const char* text, QWidget* parent) { Tell(ConvertToUnicode(text, false), parent); });
}
} // namespace qDizid

#include "ui/devices/DeviceHooks.h"

namespace qDizid
{
std::function<bool(const Dizid::CHandle<Dizid::CDevice>&, QStringList*, QWidget*)> CDeviceHooks::Import;
std::function<bool(uint32_t)> CDeviceHooks::IsDeviceBroadcast;
} // namespace qDizid
