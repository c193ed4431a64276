#include "ui/import/GroupInfoWnd.h"

#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/DeviceTextField.h"

#include <QKeyEvent>
#include <QLineEdit>

size_t CGroupInfoWnd::BytesKept(ItemType type)
{
    return type == Group ? sizeof(Dizid::tagGroupData::Name) - 1 : sizeof(Dizid::tagStreamData::Name) - 1;
}

CGroupInfoWnd::CGroupInfoWnd(QWidget* parent, ItemType type) : CInputInfoDlg(parent), m_type(type)
{
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CGroupInfoWnd::OnSaveData);
}

CGroupInfoWnd::~CGroupInfoWnd() = default;

void CGroupInfoWnd::SetName(QString name)
{
    CInputInfoDlg::SetName(name);
    m_strInitialName = name;
}

void CGroupInfoWnd::OnSaveData()
{
    auto* edit = findChild<QLineEdit*>();
    const QString name = GetName();
    const QPoint corner = edit != nullptr ? edit->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
    if (name.isEmpty())
    {
        if (edit != nullptr)
            edit->setFocus();
        CToolTip::showText(corner, tr("Name cannot be empty."), edit);
        return;
    }
    if (name == m_strInitialName)
        return reject();
    // The record keeps so many bytes of UTF-8: a longer name is refused as typed, never cut.
    if (edit != nullptr &&
        !qDizid::DeviceText::TakeFromField(edit, BytesKept(m_type), qDizid::DeviceText::Utf8()).Ok())
        return;
    if (m_type == Group && !Dizid::CSingleton<Dizid::CGroupMgr>::Instance()
                                ->FindGroup(qDizid::ConvertFromUnicodeQString(name, false))
                                .Empty())
    {
        if (edit != nullptr)
            edit->setFocus();
        CToolTip::showText(corner, tr("This group name already exists."), edit);
        return;
    }
    accept();
}

void CGroupInfoWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnSaveData();
        return;
    default:
        CInputInfoDlg::keyPressEvent(event);
    }
}
