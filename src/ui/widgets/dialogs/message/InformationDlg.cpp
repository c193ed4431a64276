#include "ui/widgets/dialogs/message/InformationDlg.h"

#include "ui/widgets/base/Helper.h"
#include "ui_UiSnapshotInfoWnd.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{
Qt::WindowFlags GetWindowFlags()
{
    return Qt::ToolTip | Qt::FramelessWindowHint;
}

QPointer<CInformationDlg>& SharedNotice()
{
    static QPointer<CInformationDlg> s_notice;
    return s_notice;
}

// The folder part of a path: everything before its last "/", or the whole text without one.
QString FolderPart(const QString& path)
{
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? path : path.left(slash);
}
} // namespace

CInformationDlg::CInformationDlg(QWidget* parent)
    : QFrame(parent, GetWindowFlags()), m_pForm(new DizidUiForMac::Ui_CUiSnapshotInfoWnd),
      m_pTimer(new QTimer(this))
{
    m_pForm->setupUi(this);
    m_pForm->m_pLabelPath->setOpenLinks(false);
    m_pForm->m_pLabelPath->setOpenExternalLinks(false);
    connect(m_pForm->m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInformationDlg::OnAnchorClicked);
    m_pForm->m_pLabelPic->hide();
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &CInformationDlg::OnClose);
    setFixedSize(200, 150);
}

CInformationDlg::~CInformationDlg()
{
    delete m_pForm;
}

CInformationDlg* CInformationDlg::SharedInstance()
{
    return SharedNotice().data();
}

QWidget* CInformationDlg::WindowOf(QWidget* widget)
{
    return qDizid::GetIndependentWindow(widget);
}

void CInformationDlg::PlaceAndShow(QWidget* widget)
{
    const QRect area = qDizid::AvailableGeometry(qDizid::ScreenNumber(widget));
    move(area.right() - width(), area.bottom() - height());
    show();
    ReStartTime();
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget,
                                                         bool externalLinks)
{
    CInformationDlg* notice = Shared(SharedNotice(), widget);
    notice->SetTextLabelOpenExternalLinks(externalLinks);
    notice->SetText(text);
    notice->PlaceAndShow(widget);
}

void CInformationDlg::HideInformation()
{
    if (SharedNotice())
        SharedNotice()->hide();
}

void CInformationDlg::Withdraw(const QString& text)
{
    CInformationDlg* notice = SharedNotice();
    if (notice && notice->isVisible() && notice->m_pForm->m_pLabelPath->toPlainText() == text)
        notice->hide();
}

void CInformationDlg::SetPixLabelVisible(bool visible)
{
    m_pForm->m_pLabelPic->setVisible(visible);
}

void CInformationDlg::ReStartTime()
{
    m_pTimer->start(m_nShowMilliseconds);
}

int CInformationDlg::DisplayMilliseconds(const QString& text)
{
    constexpr int kBase = 3000, kPerCharacter = 50, kLongest = 15000;
    constexpr qsizetype kReadAtOnce = 60;
    const qsizetype extra = std::max<qsizetype>(0, text.size() - kReadAtOnce);
    return static_cast<int>(std::min<qsizetype>(kLongest, kBase + extra * kPerCharacter));
}

// The box's width is that of its longest word (a path is one), and wide enough that a long text
// takes a few lines rather than a narrow column, within the notice's narrowest and widest; its
// height that of the text wrapped at that width.
void CInformationDlg::FitToText()
{
    constexpr int kNarrowest = 160, kWidest = 640, kSideRoom = 40, kLowest = 150, kLinesAimed = 4;
    QTextBrowser* box = m_pForm->m_pLabelPath;
    const QFontMetrics metrics(box->font());
    QTextDocument* document = box->document();
    const int margins = 2 * static_cast<int>(document->documentMargin()) + 4;
    int width = std::max(kNarrowest, metrics.horizontalAdvance(box->toPlainText()) / kLinesAimed + margins);
    for (const QString& word :
         box->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(word) + margins);
    width = std::min(width, kWidest);
    document->setTextWidth(width);
    const int height = static_cast<int>(std::ceil(document->size().height())) + 2;
    box->setFixedSize(width, height);
    const QMargins frame = layout()->contentsMargins();
    setFixedSize(width + kSideRoom, std::max(kLowest, height + frame.top() + frame.bottom() + 8));
}

void CInformationDlg::SetFolderLink(const QString& folderOf, const QString& shown, const QString& style)
{
    m_strLinkedFolder = QDir::cleanPath(FolderPart(folderOf));
    const QString href = QUrl::fromLocalFile(m_strLinkedFolder).toString(QUrl::FullyEncoded);
    m_pForm->m_pLabelPath->setHtml(QStringLiteral("<a href=\"%1\" style='%2'>%3</a>")
                                       .arg(href.toHtmlEscaped(), style, shown.toHtmlEscaped()));
}

void CInformationDlg::SetText(const QString& text)
{
    QTextBrowser* box = m_pForm->m_pLabelPath;
    box->setMaximumHeight(QWIDGETSIZE_MAX);
    if (!m_bExternalLinks)
    {
        m_strLinkedFolder.clear();
        box->viewport()->setCursor(Qt::ArrowCursor);
        box->setPlainText(text);
        m_nShowMilliseconds = DisplayMilliseconds(text);
        FitToText();
        return;
    }
    m_nShowMilliseconds = DisplayMilliseconds(QString());
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetFolderLink(text, text,
                  QStringLiteral("background-color:transparent;border:none;color: rgb(255, 255, 255);"));
    FitToText();
}

void CInformationDlg::OnClose()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        ReStartTime();
    else
        hide();
}

void CInformationDlg::OnAnchorClicked(const QUrl& url)
{
    // Only the folder this notice linked, and only while it is a folder.
    if (!url.isLocalFile() || m_strLinkedFolder.isEmpty())
        return;
    const QString folder = QDir::cleanPath(url.toLocalFile());
    if (folder != m_strLinkedFolder || !QFileInfo(folder).isDir())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
