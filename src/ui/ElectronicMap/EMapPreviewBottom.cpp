#include "EMapPreviewBottom.h"

#include <QIcon>
#include <QToolButton>

namespace
{
struct tagButtonLook
{
    const char* icon;
    const char* tip;
    bool inBar;
};

const tagButtonLook s_looks[CEMapPreviewBottom::ButtonCount] = {
    {":/images/MainView/Preview/snapshot.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Snapshot"), true},
    {":/images/MainView/Preview/record.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Record"), true},
    {":/images/MainView/Preview/speech.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Voice Talk"), true},
    {":/images/MainView/Preview/eZoom.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Digital Zoom"), true},
    {":/images/MainView/Preview/PTZ.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "PTZ"), true},
    {":/images/MainView/Preview/StreamState.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Camera State"),
     false},
    {":/images/MainView/Preview/stream_configure.png",
     QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Camera Configure"), true},
    {":/images/MainView/ButtonIcon/StopViewing.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Stop Preview"),
     false},
    {":/images/public/Volume/CloseSound.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Voice"), true},
};
} // namespace

QString CEMapPreviewBottom::NormalStyle()
{
    return QStringLiteral("QToolButton{border: transparent; color: rgb(255, 255, 255)}"
                          "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}"
                          "QToolButton:disabled{color: rgb(128, 128, 128);}");
}

CEMapPreviewBottom::CEMapPreviewBottom(QWidget* parent) : CPlayWndBottom(parent)
{
    QList<QAbstractButton*> inBar;
    for (int i = 0; i < ButtonCount; ++i)
    {
        auto* button = new QToolButton(this);
        button->setFixedSize(25, 25);
        button->setStyleSheet(NormalStyle());
        button->setIcon(QIcon(QString::fromLatin1(s_looks[i].icon)));
        button->setToolTip(tr(s_looks[i].tip));
        button->hide();
        m_buttons[i] = button;
        if (s_looks[i].inBar)
            inBar.append(button);
    }
    AddButtons(QList<QAbstractButton*>(), inBar);
    LayoutAll();
}

void CEMapPreviewBottom::HideAllBtns()
{
    for (QToolButton* button : m_buttons)
        button->hide();
}
