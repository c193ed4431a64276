#include "ui/timewidgets/ClientLocale.h"

#include "module/Public/Singleton.h"
#include "ui/widgets/base/ClientLanguageProperty.h"
#include "ui/widgets/base/ClientPropertyMgr.h"

#include <QWidget>

void qDizid::ApplyClientLocale(QWidget* widget)
{
    if (const ClientLanguageProperty* language =
            Dizid::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty())
        widget->setLocale(language->m_locale);
}
