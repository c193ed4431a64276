#include "ui/playback/page/PlaybackPages.h"

#include "module/Public/Singleton.h"
#include "ui/playback/page/PlayBackWidget.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace qDizid
{
void RegisterPlaybackPage()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RegisterView(
        qDizid::struFrameTypeData::Playback, [] { return new CPlayBackWidget(nullptr); });
}
} // namespace qDizid
