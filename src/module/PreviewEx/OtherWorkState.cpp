#include "module/PreviewEx/OtherWorkState.h"

#include "module/Public/Singleton.h"

namespace Dizid
{

bool COtherWorkState::AddStreamWorkState(const tagWorkCamera& camera)
{
    return CSingleton<CWorkState>::Instance()->AddStreamWorkState(camera, CWorkState::Other);
}

void COtherWorkState::DelStreamWorkState(unsigned int streamLSH)
{
    CSingleton<CWorkState>::Instance()->DelStreamWorkState(streamLSH, CWorkState::Other);
}

void COtherWorkState::AddGroupWorkState(unsigned int groupLSH)
{
    CSingleton<CWorkState>::Instance()->AddGroupWorkState(groupLSH, CWorkState::Other);
}

void COtherWorkState::DelGroupWorkState(unsigned int groupLSH)
{
    CSingleton<CWorkState>::Instance()->DelGroupWorkState(groupLSH, CWorkState::Other);
}

} // namespace Dizid
