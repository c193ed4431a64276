#include "ui/widgets/dialogs/message/SnapshotInfoWnd.h"

#include "ui/widgets/base/PlainToolTips.h"
#include "ui_UiSnapshotInfoWnd.h"

#include <QFileInfo>
#include <QLayout>
#include <QPointer>
#include <QTextBrowser>
#include <QtMath>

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
    // The path is one line shortened to the box: wrapped, its rest hid behind a scroll bar.
    QTextBrowser* box = m_pForm->m_pLabelPath;
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

namespace
{
// The folder gives way first: the file name's end (its time) is what tells one snapshot from
// another, so the name stays whole while it fits, after as much of the folder as the rest of the
// room holds; a name wider than the room keeps its end.
QString ShortenedPath(const QFontMetrics& metrics, const QString& path, int room)
{
    if (metrics.horizontalAdvance(path) <= room)
        return path;
    const QString name = QFileInfo(path).fileName();
    const int nameWidth = metrics.horizontalAdvance(name);
    if (name.isEmpty() || nameWidth >= room)
        return metrics.elidedText(path, Qt::ElideLeft, room, Qt::TextShowMnemonic);
    const QString folder = path.left(path.size() - name.size());
    return metrics.elidedText(folder, Qt::ElideRight, room - nameWidth, Qt::TextShowMnemonic) + name;
}
} // namespace

void CSnapshotInfoWnd::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    QTextBrowser* box = m_pForm->m_pLabelPath;
    // Measured in the box's own font and room, once the notice is laid out at its size.
    if (layout() != nullptr)
        layout()->activate();
    const int room = box->viewport()->width() - 2 * qCeil(box->document()->documentMargin());
    const QString shown = ShortenedPath(box->fontMetrics(), path, room);
    SetFolderLink(path, shown, QStringLiteral("color: rgb(255, 255, 255);"));
    box->setToolTip(shown == path ? QString() : qDizid::PlainToolTip(path));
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
