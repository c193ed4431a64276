#include "ui/remotedevice/players/PicturePlayWnd.h"

#include "module/Playback/PlaybackPicture.h"
#include "ui/remotedevice/players/PlayerWndBase.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include "ui_PicturePlayWnd.h"

#include <QCloseEvent>
#include <QPixmap>

CPicturePlayWnd::CPicturePlayWnd(QWidget* parent)
    : CBaseDialog(parent, false, true, true, false, true),
      ui(std::make_unique<DizidUiForMac::Ui_CPicturePlayWnd>())
{
    ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Picture Player"));
    SetShowCloseBtn(true);
    CifButton()->show();
    FourCifButton()->show();
    connect(CifButton(), &QPushButton::clicked, this, &CPicturePlayWnd::OnCifBtnClicked);
    connect(FourCifButton(), &QPushButton::clicked, this, &CPicturePlayWnd::On4CifBtnClicked);
    connect(ui->m_pBtnNext, &QPushButton::clicked, this, &CPicturePlayWnd::OnNext);
    connect(ui->m_pBtnBefore, &QPushButton::clicked, this, &CPicturePlayWnd::OnBefore);
    if (parent != nullptr)
    {
        // The opener keeps its list in step when it offers the two slots.
        if (parent->metaObject()->indexOfSlot("OnClickNextPicture()") >= 0)
            connect(this, SIGNAL(SignalNextPicture()), parent, SLOT(OnClickNextPicture()));
        if (parent->metaObject()->indexOfSlot("OnClickBeforePicture()") >= 0)
            connect(this, SIGNAL(SignalBeforePicture()), parent, SLOT(OnClickBeforePicture()));
    }
    OnCifBtnClicked();
}

CPicturePlayWnd::~CPicturePlayWnd() = default;

void CPicturePlayWnd::SetParams(Dizid::CPlaybackPicture* picture, int pictureCount)
{
    m_pPlaybackPicture = picture;
    m_iTotalCount = pictureCount;
}

bool CPicturePlayWnd::Show(int index)
{
    if (m_pPlaybackPicture == nullptr)
        return false;
    std::string path;
    Dizid::CPlaybackPicture* pictures = m_pPlaybackPicture;
    const bool fetched =
        CBusyCall::Call<bool>(this, QString(),
                              [&] { return pictures->GetFilePath(path, static_cast<unsigned long>(index)); })
            .value_or(false);
    if (!fetched)
        return false;
    ShowImage(path);
    return true;
}

void CPicturePlayWnd::ShowImage(const std::string& path)
{
    const QPixmap picture(qDizid::ConvertToUnicode(path.c_str(), false));
    ui->m_pPlayLabel->setPixmap(
        picture.scaled(ui->m_pPlayLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap CPicturePlayWnd::Picture() const
{
    return ui->m_pPlayLabel->pixmap();
}

bool CPicturePlayWnd::StartPlayByIndex(int index)
{
    m_iPictureCount = m_iTotalCount;
    if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(m_iPictureCount) || !Show(index))
        return false;
    m_iCurIndex = index;
    return true;
}

bool CPicturePlayWnd::StartPlay()
{
    m_iPictureCount = m_iTotalCount;
    if (m_pPlaybackPicture == nullptr || m_iPictureCount <= 0)
        return false;
    m_iCurIndex = 0;
    return Show(0);
}

bool CPicturePlayWnd::Next()
{
    if (m_iPictureCount <= 0)
        return false;
    m_iCurIndex = m_iCurIndex + 1 >= m_iPictureCount ? 0 : m_iCurIndex + 1;
    return Show(m_iCurIndex);
}

bool CPicturePlayWnd::Before()
{
    if (m_iPictureCount <= 0)
        return false;
    m_iCurIndex = m_iCurIndex == 0 ? m_iPictureCount - 1 : m_iCurIndex - 1;
    return Show(m_iCurIndex);
}

void CPicturePlayWnd::OnNext()
{
    if (Next())
        emit SignalNextPicture();
}

void CPicturePlayWnd::OnBefore()
{
    if (Before())
        emit SignalBeforePicture();
}

void CPicturePlayWnd::OnCifBtnClicked()
{
    ShowSizeButtons(CifButton(), FourCifButton(), true);
    AdjustPlayWndSize(SizeCIF);
}

void CPicturePlayWnd::On4CifBtnClicked()
{
    ShowSizeButtons(CifButton(), FourCifButton(), false);
    AdjustPlayWndSize(Size4CIF);
}

void CPicturePlayWnd::AdjustPlayWndSize(PlayWndSizeLevel level)
{
    if (level != SizeCIF && level != Size4CIF)
        return;
    const bool cif = level == SizeCIF;
    ui->framePlayWnd->setMinimumSize(cif ? QSize(352, 288) : QSize(704, 576));
    ui->m_pPlayLabel->setMinimumSize(ui->framePlayWnd->minimumSize());
    resize(cif ? QSize(360, 359) : QSize(712, 667));
    if (m_pPlaybackPicture != nullptr && m_iPictureCount > 0)
        Show(m_iCurIndex);
}

void CPicturePlayWnd::closeEvent(QCloseEvent* event)
{
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
