#include "ui/BusinessRelated/CurrentUser.h"

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"

namespace qDizid
{

uint32_t CurrentUserLSH()
{
    Dizid::tagUserData user;
    if (!Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user))
        return 0xFFFFFFFFu;
    return user.LSH;
}

} // namespace qDizid
