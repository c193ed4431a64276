#include "ui/shell/window/pages/BaseFrame.h"

#include "module/Public/Singleton.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

CBaseFrame::CBaseFrame(QWidget* parent) : QFrame(parent)
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->StoreView(this);
}

CBaseFrame::~CBaseFrame()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RemoveViewByType(this);
}
