#include "ui/BusinessRelated/CurrentUser.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"

namespace qDizid
{

uint32_t CurrentUserLSH()
{
    Dizid::tagUserData user;
    if (!Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user))
        return Dizid::INVALID_LSH;
    return user.LSH;
}

} // namespace qDizid
