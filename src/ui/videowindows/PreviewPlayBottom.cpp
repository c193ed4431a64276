#include "PreviewPlayBottom.h"

#include "ui/widgets/base/SharedIcon.h"

#include <QIcon>
#include <QToolButton>

namespace
{
struct tagButtonLook
{
    const char* icon;
    const char* tip;
    bool large; // 36 x 22 playback control, else 25 x 25
};

// In the order of CPreviewPlayBottom::Button.
const tagButtonLook s_looks[CPreviewPlayBottom::ButtonCount] = {
    {":/images/MainView/Preview/QuickAddTag.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Quick Add Tag"),
     false},
    {":/images/MainView/Preview/CustomAddTag.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Custom Add Tag"),
     false},
    {":/images/MainView/Preview/DownLoadTag.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Download Tag"),
     false},
    {":/images/MainView/Preview/snapshot.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Snapshot"), false},
    {":/images/MainView/Preview/record.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Start Recording"),
     false},
    {":/images/MainView/Preview/eZoom.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Digital Zoom"), false},
    {":/images/MainView/Preview/PTZ.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "PTZ"), false},
    {":/images/MainView/Preview/StreamState.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Camera State"),
     false},
    {":/images/MainView/Preview/stream_configure.png",
     QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Camera Configure"), false},
    {":/images/MainView/ButtonIcon/StopViewing.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Stop Preview"),
     false},
    {":/images/MainView/Preview/playback.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Switch"), false},
    {":/images/public/Volume/CloseSound.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Open Sound"), false},
    {":/images/public/Volume/CloseSound.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Open Voice"), false},
    {":/images/MainView/Preview/record.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Start Recording"),
     false},
    {":/images/MainView/Preview/snapshot.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Snapshot"), false},
    {":/images/MainView/PlayBack/play.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Play"), true},
    {":/images/MainView/PlayBack/stop.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Stop"), true},
    {":/images/MainView/PlayBack/playfastly.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Fast"), true},
    {":/images/MainView/PlayBack/playslowly.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Slow"), true},
    {":/images/MainView/PlayBack/forwardplay.png", QT_TRANSLATE_NOOP("CPreviewPlayBottom", "Single Frame"),
     true},
};

const char* const s_largeStyle =
    "QToolButton{border: none; border-image: "
    "url(:/images/MainView/PlayBack/playbar_normal.png);}"
    "QToolButton:hover{border-image: url(:/images/MainView/PlayBack/playbar_hover.png);}"
    "QToolButton:disabled{border-image: none; border: none; background-color: rgb(40, 43, 46);}";
} // namespace

QString CPreviewPlayBottom::NormalButtonStyle()
{
    return QStringLiteral("QToolButton{border: 1px solid transparent; color: white;}"
                          "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}"
                          "QToolButton:disabled{color: rgb(128, 128, 128);}");
}

CPreviewPlayBottom::CPreviewPlayBottom(QWidget* parent, Qt::WindowFlags flags) : CPlayWndBottom(parent, flags)
{
    CreateButtons();
    SetPlayState(LiveView, false);
}

void CPreviewPlayBottom::CreateButtons()
{
    for (int i = 0; i < ButtonCount; ++i)
    {
        auto* button = new QToolButton(this);
        const tagButtonLook& look = s_looks[i];
        button->setIcon(qDizid::SharedIcon(QString::fromLatin1(look.icon)));
        button->setToolTip(tr(look.tip));
        button->setFixedSize(look.large ? QSize(36, 22) : QSize(25, 25));
        button->setStyleSheet(look.large ? QString::fromLatin1(s_largeStyle) : NormalButtonStyle());
        button->hide();
        m_buttons[i] = button;
    }
    m_buttons[QuickTag]->setEnabled(false);
    m_buttons[CustomTag]->setEnabled(false);
}

void CPreviewPlayBottom::HideAllBtns()
{
    for (QToolButton* button : m_buttons)
        button->hide();
}

void CPreviewPlayBottom::SetPlayState(State state, bool withTags)
{
    HideAllBtns();
    QList<QAbstractButton*> left;
    QList<QAbstractButton*> right;
    auto take = [this](QList<QAbstractButton*>& list, std::initializer_list<Button> buttons)
    {
        for (Button b : buttons)
            list << m_buttons[b];
    };
    if (state == LiveView)
    {
        take(right,
             {Snapshot, Record, DigitalZoom, Ptz, CameraState, CameraConfigure, StopPreview, Switch, Sound});
    }
    else
    {
        take(left, {Play, Stop, Slow, Fast, SingleFrame});
        if (withTags)
            take(right, {QuickTag, CustomTag, TagDownload});
        take(right, {PlaybackSnapshot, PlaybackClip, Switch, PlaybackSound});
    }
    AddButtons(left, right);
    LayoutAll();
    m_state = state;
}
