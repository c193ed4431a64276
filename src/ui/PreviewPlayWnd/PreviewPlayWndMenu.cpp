// The video window's two context menus: the preview menu in live mode, the playback menu in
// instant playback; refreshed and popped up at the cursor on a right-click.
#include "PreviewPlayWnd.h"

#include "PreviewWndPage.h"
#include "module/PreviewEx/PreviewStream.h"
#include "ui/widgets/base/SharedIcon.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>

namespace
{
struct tagEntry
{
    const char* text;
    const char* icon;
    bool separatorBefore;
};

const tagEntry s_previewEntries[CPreviewPlayWnd::PreviewActionCount] = {
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Snapshot"), ":/images/MainView/Preview/snapshot.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording"), ":/images/MainView/Preview/record.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "PTZ Control"), ":/images/MainView/Preview/PTZ.png", true},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Zoom"), ":/images/MainView/Preview/eZoom.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Camera State"), ":/images/MainView/Preview/StreamState.png",
     false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Camera Configure"),
     ":/images/MainView/Preview/stream_configure.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Synchronize Time"),
     ":/images/MainView/Preview/Synchronization.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound"), ":/images/public/Volume/CloseSound.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Preview"), ":/images/MainView/ButtonIcon/StopViewing.png",
     true},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Playback"), ":/images/MainView/Preview/playback.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Exit Full Screen"), ":/images/MenuBar/FullScreen.png", true},
};

const tagEntry s_playbackEntries[CPreviewPlayWnd::PlaybackActionCount] = {
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start"), ":/images/MainView/PlayBack/play.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop"), ":/images/MainView/PlayBack/stop.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Fast"), ":/images/MainView/PlayBack/playfastly.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Slow"), ":/images/MainView/PlayBack/playslowly.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Play Single Frame"), ":/images/MainView/PlayBack/forwardplay.png",
     false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Quick Add Tag"), ":/images/MainView/Preview/QuickAddTag.png",
     true},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Custom Add Tag"), ":/images/MainView/Preview/CustomAddTag.png",
     false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Download Tag"), ":/images/MainView/Preview/DownLoadTag.png",
     false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Snapshot"), ":/images/MainView/Preview/snapshot.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording"), ":/images/MainView/Preview/record.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound"), ":/images/public/Volume/CloseSound.png", false},
    {QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Preview"), ":/images/MainView/Preview/playback.png", true},
};
} // namespace

void CPreviewPlayWnd::CreateMenu()
{
    if (!m_pPreviewMenu)
    {
        m_pPreviewMenu = new QMenu(this);
        using Slot = void (CPreviewPlayWnd::*)();
        const Slot handlers[PreviewActionCount] = {
            &CPreviewPlayWnd::Snapshot,        &CPreviewPlayWnd::LocalRecord,
            &CPreviewPlayWnd::ShowPTZ,         &CPreviewPlayWnd::EZoom,
            &CPreviewPlayWnd::ShowStreamState, &CPreviewPlayWnd::ShowStreamConfig,
            &CPreviewPlayWnd::CheckTime,       &CPreviewPlayWnd::VoiceCtrl,
            &CPreviewPlayWnd::StopPreviewSlot, &CPreviewPlayWnd::SwitchState,
            &CPreviewPlayWnd::FullScreenCtrl,
        };
        for (int i = 0; i < PreviewActionCount; ++i)
        {
            const tagEntry& entry = s_previewEntries[i];
            if (entry.separatorBefore)
                m_pPreviewMenu->addSeparator();
            auto* action =
                new QAction(qDizid::SharedIcon(QString::fromLatin1(entry.icon)), tr(entry.text), this);
            connect(action, &QAction::triggered, this, handlers[i]);
            action->setEnabled(i == ActFullScreen);
            m_pPreviewMenu->addAction(action);
            m_previewActions[i] = action;
        }
    }
    if (!m_pPlaybackMenu)
    {
        // The instant-playback entries are driven by the playback share; here they exist with
        // their looks and starting states, and "Preview" switches back.
        m_pPlaybackMenu = new QMenu(this);
        for (int i = 0; i < PlaybackActionCount; ++i)
        {
            const tagEntry& entry = s_playbackEntries[i];
            if (entry.separatorBefore)
                m_pPlaybackMenu->addSeparator();
            auto* action =
                new QAction(qDizid::SharedIcon(QString::fromLatin1(entry.icon)), tr(entry.text), this);
            action->setEnabled(i == PbStart || i == PbDownloadTag || i == PbPreview);
            m_pPlaybackMenu->addAction(action);
            m_playbackActions[i] = action;
        }
        connect(m_playbackActions[PbPreview], &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
        m_pPlaybackMenu->addSeparator();
        m_pPlaybackMenu->addAction(m_previewActions[ActFullScreen]);
    }
}

void CPreviewPlayWnd::ShowMenu(const QPoint&)
{
    if (m_pPage)
        m_previewActions[ActFullScreen]->setText(m_pPage->IsFullScreen() ? tr("Exit Full Screen")
                                                                         : tr("Full Screen"));
    if (IsPlaybackMode())
    {
        m_pPlaybackMenu->exec(QCursor::pos());
        return;
    }
    QAction* record = m_previewActions[ActRecord];
    const bool started = IsPreviewing();
    const bool recording = started && m_pPreview->m_record.IsRecording();
    record->setEnabled(started);
    record->setIcon(QIcon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                    : QStringLiteral(":/images/MainView/Preview/record.png")));
    record->setText(recording ? tr("Stop Recording") : tr("Start Recording"));
    m_pPreviewMenu->exec(QCursor::pos());
}
