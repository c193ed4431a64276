#include "ui/widgets/dialogs/message/SnapshotInfoWnd.h"

#include "ui_UiSnapshotInfoWnd.h"

#include <QFileInfo>
#include <QPointer>

namespace
{
QPointer<CSnapshotInfoWnd>& SharedSnapshotNotice()
{
    static QPointer<CSnapshotInfoWnd> s_notice;
    return s_notice;
}

CSnapshotInfoWnd::ViewerOpener& Opener()
{
    static CSnapshotInfoWnd::ViewerOpener s_opener;
    return s_opener;
}
} // namespace

CSnapshotInfoWnd::CSnapshotInfoWnd(QWidget* parent) : CInformationDlg(parent)
{
    SetPixLabelVisible(true);
    SetTextLabelOpenExternalLinks(true);
}

CSnapshotInfoWnd* CSnapshotInfoWnd::SharedInstance()
{
    return SharedSnapshotNotice().data();
}

void CSnapshotInfoWnd::SetViewerOpener(ViewerOpener opener)
{
    Opener() = std::move(opener);
}

void CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(const QString& filePath, QWidget* widget)
{
    CSnapshotInfoWnd* notice = Shared(SharedSnapshotNotice(), widget);
    notice->SetFilePath(filePath);
    notice->PlaceAndShow(widget);
}

void CSnapshotInfoWnd::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    QTextBrowser* box = m_pForm->m_pLabelPath;
    const QString shown =
        fontMetrics().elidedText(path, Qt::ElideRight, box->contentsRect().width() - 8, Qt::TextShowMnemonic);
    SetFolderLink(path, shown, QStringLiteral("color: rgb(255, 255, 255);"));
    const bool exists = QFileInfo(path).isFile();
    m_pForm->m_pLabelPic->setPixmap(
        QPixmap(exists ? path : QStringLiteral(":/images/Import/importStream.png")));
}

void CSnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (Opener())
        Opener()(parentWidget(), m_strFilePath);
    hide();
    QWidget::mouseDoubleClickEvent(event);
}
