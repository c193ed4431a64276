// The parts that need no device: the preview bridge's thinning of exception and reconnection
// notices, the button bars' layout and registry, the window's geometry, regions and idle menus.
#include "VideoWindowFixture.h"
#include "module/PreviewEx/PreviewStream.h"
#include "ui/MainViewBusiness/PreviewServices.h"
#include "ui/MainViewBusiness/PreviewStreamMgr.h"
#include "ui/MainViewBusiness/VoiceCtrl.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/videowindows/MainviewPreviewWndTop.h"
#include "ui/videowindows/PlayTitleStrip.h"
#include "ui/videowindows/PlayToolBarMgr.h"
#include "ui/videowindows/PreviewPlayBottom.h"
#include "ui/videowindows/StreamStateWnd.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <vector>

using Dizid::CPreviewStream;

namespace
{
std::vector<int> Passed(const std::vector<CPreviewStream::StateType>& codes)
{
    bool connected = true;
    std::vector<int> passed;
    for (CPreviewStream::StateType code : codes)
        if (CPreviewStreamMgr::PassesThinning(code, connected))
            passed.push_back(code);
    return passed;
}
} // namespace

TEST(PreviewBridge, ExceptionsAreAnnouncedOncePerOutageAndReconnectionsOnceAfterIt)
{
    using S = CPreviewStream;
    EXPECT_EQ(Passed({S::StreamFailed, S::StreamFailed, S::StreamConnected, S::StreamConnected}),
              (std::vector<int>{8, 7}));
    EXPECT_EQ(Passed({S::StreamConnected}), std::vector<int>{});
    // A stop re-arms the exception report.
    EXPECT_EQ(Passed({S::StreamFailed, S::PreviewStopped, S::StreamFailed}), (std::vector<int>{8, 2, 8}));
    EXPECT_EQ(Passed({S::PreviewStarted, S::RecordStarted, S::SoundOpened}), (std::vector<int>{1, 3, 9}));
}

// A window with no time known gives its title the whole strip, so a short window name is never
// cut beside an empty clock; a time takes the clock's room, and going idle gives it back.
TEST(PlayTitleStrip, TheClockTakesRoomOnlyWhileItShowsATime)
{
    QWidget window;
    auto* title = new QLabel(&window);
    auto* clock = new QLabel(&window);
    const auto place = [&] { qDizid::PlaceTitleStrip(title, clock, 220, 2, 0, 20); };
    EXPECT_FALSE(qDizid::ShowStripClock(clock, QString()));
    place();
    EXPECT_EQ(title->width(), 216);
    EXPECT_FALSE(clock->isVisibleTo(&window));

    EXPECT_TRUE(qDizid::ShowStripClock(clock, "2026-12-17 11:00:00"));
    place();
    EXPECT_TRUE(clock->isVisibleTo(&window));
    EXPECT_GE(clock->width(), 125);
    EXPECT_EQ(title->geometry().right() + 1, clock->geometry().left());
    EXPECT_FALSE(qDizid::ShowStripClock(clock, "2026-12-17 11:00:01")); // still a time: no new layout

    EXPECT_TRUE(qDizid::ShowStripClock(clock, QString()));
    place();
    EXPECT_EQ(title->width(), 216);
}

// Engines are made after the fixture configured the media folders (the recording store keeps
// the first folder it sees).
using VideoWindowParts = VideoWindowsOnSimulator;

TEST_F(VideoWindowParts, BridgeOfAnEngineWithoutCameraEmitsNothing)
{
    CPreviewStreamMgr bridge;
    int emitted = 0;
    QObject::connect(&bridge, &CPreviewStreamMgr::UpdatePlayStateSig, [&emitted] { ++emitted; });
    bridge.Update(); // the engine has no camera
    EXPECT_EQ(emitted, 0);
}

class Bars : public ::testing::Test
{
protected:
    // The buttons of a bar that sit in the pop-up.
    static int InPopup(const CPreviewPlayBottom& bar)
    {
        int count = 0;
        for (int i = 0; i < CPreviewPlayBottom::ButtonCount; ++i)
        {
            QToolButton* button = bar.GetButton(CPreviewPlayBottom::Button(i));
            if (!button->isHidden() && bar.ExtendPopup()->isAncestorOf(button))
                ++count;
        }
        return count;
    }
};

TEST_F(Bars, WideLiveBarShowsNoExtensionAndNarrowOnesOverflowIntoThePopup)
{
    CPreviewPlayBottom bar;
    bar.resize(400, 27);
    bar.LayoutAll();
    EXPECT_TRUE(bar.ExtendButton()->isHidden());
    EXPECT_EQ(InPopup(bar), 0);

    // Nine 25-pixel buttons need 9 x 26 = 234 of the width less 18: at 200 the last ones move.
    bar.resize(200, 27);
    bar.LayoutAll();
    EXPECT_FALSE(bar.ExtendButton()->isHidden());
    EXPECT_EQ(bar.ExtendPopup()->height(), 31);
    EXPECT_GT(InPopup(bar), 0);
    EXPECT_TRUE(bar.IsInMainRow(bar.GetButton(CPreviewPlayBottom::Snapshot)));
    EXPECT_FALSE(bar.IsInMainRow(bar.GetButton(CPreviewPlayBottom::Sound)));

    // A playback bar too narrow for its controls: a second row, 57 high.
    bar.SetPlayState(CPreviewPlayBottom::InstantPlayback, true);
    bar.resize(120, 27);
    bar.LayoutAll();
    EXPECT_EQ(bar.ExtendPopup()->height(), 57);
    EXPECT_FALSE(bar.IsInMainRow(bar.GetButton(CPreviewPlayBottom::PlaybackSound)));
    EXPECT_FALSE(bar.IsInMainRow(bar.GetButton(CPreviewPlayBottom::QuickTag)));
}

TEST_F(Bars, GroupKeepsElevenButtonsAndShowingOneBarHidesTheOther)
{
    CPlayWndBottom bar;
    QList<QAbstractButton*> many;
    std::vector<std::unique_ptr<QToolButton>> owned;
    for (int i = 0; i < 13; ++i)
    {
        owned.push_back(std::make_unique<QToolButton>());
        owned.back()->setFixedSize(25, 25);
        many << owned.back().get();
    }
    bar.AddButtons(QList<QAbstractButton*>(), many);
    EXPECT_TRUE(owned[12]->isHidden());
    EXPECT_FALSE(owned[10]->isHidden());

    CPlayWndBottom first, second;
    first.show();
    EXPECT_TRUE(first.isVisible());
    second.show();
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

TEST(VideoWindowTexts, SpeedTextsAndBitRates)
{
    const std::pair<int, const char*> speeds[] = {{0, "1x"},    {1, "2x"},    {2, "4x"}, {3, "8x"},
                                                  {-1, "1/2x"}, {-3, "1/8x"}, {5, "x"}};
    for (const auto& [step, text] : speeds)
        EXPECT_EQ(CPreviewPlayWnd::GetSpeedSting(step).toStdString(), text) << step;
    EXPECT_EQ(CStreamStateWnd::BitRateText(0), "0");
    EXPECT_EQ(CStreamStateWnd::BitRateText(500), "1");
    EXPECT_EQ(CStreamStateWnd::BitRateText(2048), "2");
    const DEZ_TIME device{2026, 12, 14, 18, 5, 9};
    QDateTime time;
    EXPECT_TRUE(NetSDKdateToQDatetime(&device, &time));
    EXPECT_EQ(time, QDateTime(QDate(2026, 12, 14), QTime(18, 5, 9)));
}

TEST_F(VideoWindowParts, ScaleTypesFitTheViewAndCentreIt)
{
    CPreviewPlayWnd window(0);
    window.resize(402, 202); // inner 400 x 200
    window.SetScaleType(1);  // 4:3 -> 266 x 200
    EXPECT_EQ(window.ViewRect(), QRect(1 + 67, 1, 266, 200));
    window.SetScaleType(2); // 16:9 -> 355 x 200
    EXPECT_EQ(window.ViewRect(), QRect(1 + 22, 1, 355, 200));
    window.SetScaleType(0);
    EXPECT_EQ(window.ViewRect(), QRect(1, 1, 400, 200));
}

// A window resized while its bar is hidden (as a layout switch does to every window) shows the
// bar laid out for the width it has then; one resized while the bar shows lays it out at once.
TEST_F(VideoWindowParts, BarFitsTheWindowWidthWhetherResizedHiddenOrShowing)
{
    CPreviewPlayWnd window(0);
    window.resize(602, 302);
    window.show();
    CPreviewPlayBottom* bar = window.ToolBar();
    QToolButton* sound = bar->GetButton(CPreviewPlayBottom::Sound);
    const struct
    {
        int width;
        bool overflows;
    } widths[] = {{602, false}, {162, true}, {602, false}, {162, true}};
    for (const auto& step : widths)
    {
        bar->hide();
        window.resize(step.width, 302);
        EXPECT_EQ(bar->width(), step.width - 2);
        window.ShowToolBar();
        EXPECT_EQ(bar->ExtendButton()->isHidden(), !step.overflows) << step.width;
        EXPECT_EQ(bar->IsInMainRow(sound), !step.overflows) << step.width;
        EXPECT_EQ(bar->ExtendPopup()->isAncestorOf(sound), step.overflows) << step.width;
    }
    window.resize(602, 302);
    EXPECT_TRUE(bar->ExtendButton()->isHidden());
    EXPECT_TRUE(bar->IsInMainRow(sound));
}

TEST_F(VideoWindowParts, RegionsOfThePictureGiveTheirCommands)
{
    CPreviewPlayWnd window(0);
    window.resize(302, 302); // view 300 x 300 at (1, 1): thirds at 101 and 201
    window.SetScaleType(0);
    const struct
    {
        QPoint at;
        int command;
    } cases[] = {{{10, 10}, 25},   {{150, 10}, 21},  {{290, 10}, 26}, {{10, 150}, 23},
                 {{150, 150}, 29}, {{290, 150}, 24}, {{10, 290}, 27}, {{150, 290}, 22},
                 {{290, 290}, 28}, {{-20, -20}, 25}, {{500, 150}, 24}}; // outside: the nearest outer region
    for (const auto& c : cases)
        EXPECT_EQ(window.MouseEventToPtzCommand(c.at), c.command) << c.at.x() << "," << c.at.y();
}

TEST_F(VideoWindowParts, IdleWindowOffersOnlyFullScreenAndKeepsItsColourForOtherValues)
{
    CPreviewPlayWnd window(3);
    EXPECT_EQ(window.GetWndNOInMaiview(), 3);
    for (int i = 0; i < CPreviewPlayWnd::PreviewActionCount; ++i)
        EXPECT_EQ(window.GetPreviewAction(CPreviewPlayWnd::PreviewAction(i))->isEnabled(),
                  i == CPreviewPlayWnd::ActFullScreen)
            << i;
    EXPECT_FALSE(window.ToolBar()->GetButton(CPreviewPlayBottom::StopPreview)->isEnabled());
    EXPECT_EQ(window.GetPlaybackAction(CPreviewPlayWnd::PbStart)->text(), "Play");
    window.SetBorderColor(1);
    EXPECT_TRUE(window.IsSelected());
    window.SetBorderColor(7);
    EXPECT_TRUE(window.IsSelected());
    EXPECT_TRUE(window.GetHStream().Empty());
    EXPECT_FALSE(window.IsOpenVoice());
}

TEST_F(Bars, TopBarShowsTheRecordIndicatorLiveAndTheSpeedInPlayback)
{
    CMainviewPreviewWndTop top;
    top.SetPlayState(CPreviewPlayBottom::LiveView);
    EXPECT_EQ(top.size(), QSize(44, 28));
    EXPECT_FALSE(top.RecordIndicator()->isHidden());
    EXPECT_TRUE(top.SpeedIndicator()->isHidden());
    EXPECT_TRUE(top.RecordIndicator()->isDown());
    top.SetPlayState(CPreviewPlayBottom::InstantPlayback);
    EXPECT_TRUE(top.RecordIndicator()->isHidden());
    EXPECT_EQ(top.SpeedIndicator()->text(), "1x");
    EXPECT_EQ(top.GetState(), CPreviewPlayBottom::InstantPlayback);
}

TEST(VoiceControl, APortThatDoesNotPlayGetsNoSound)
{
    CVoiceCtrl voice;
    int changes = 0;
    QObject::connect(&voice, &CVoiceCtrl::SoundStateChangedSig, [&changes] { ++changes; });
    EXPECT_FALSE(voice.OpenVoice(-1));
    EXPECT_FALSE(voice.IsVoiceOpened());
    EXPECT_TRUE(voice.CloseVoice()); // nothing to close
    EXPECT_EQ(changes, 0);
}
