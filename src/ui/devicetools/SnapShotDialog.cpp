#include "ui/devicetools/SnapShotDialog.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "ui/devicetools/DeviceToolLists.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

SnapShotDialog::SnapShotDialog(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_pPathBox(new CPathComboBox(this)),
      m_pImageLabel(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    SetTitle(tr("Snapshot"));
    SetShowCloseBtn(true);
    setWindowFlags(windowFlags() | Qt::Tool);

    auto* layout = new QGridLayout(GetSetUpUiWidget());
    m_pPathBox->setMinimumWidth(280);
    m_pPathBox->SetFileMode(QFileDialog::ExistingFile);
    m_pPathBox->SetPathTitle(tr("Select File"));
    m_pPathBox->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    layout->addWidget(m_pPathBox, 0, 0);
    layout->addItem(new QSpacerItem(305, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_pImageLabel->setObjectName("pImageLabel");
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    m_pImageLabel->setAcceptDrops(true);
    m_pImageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The area gets its size only once the dialog is laid out, and again at each resize.
    m_pImageLabel->installEventFilter(this);
    layout->addWidget(m_pImageLabel, 1, 0, 1, 2);
    setAcceptDrops(true);

    // The field's only item changes on every new path, so each showing is reported.
    connect(m_pPathBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnComboBoxChanged(index < 0 ? QString() : m_pPathBox->itemText(index)); });
}

void SnapShotDialog::SetSnapFile(const QString& path)
{
    m_pPathBox->clear();
    m_pPathBox->addItem(path);
}

void SnapShotDialog::OnComboBoxChanged(const QString& path)
{
    m_picture = path.isEmpty() ? QImage() : QImage(path);
    if (m_picture.isNull())
    {
        m_pImageLabel->clear();
        return;
    }
    FitPicture();
    qDizid::WriteToolLog(Dizid::INVALID_LSH, Dizid::OpLog::PreviewSnapshotFile, tr("Preview Snapshot File"));
}

void SnapShotDialog::FitPicture()
{
    const QSize room = m_pImageLabel->size();
    if (m_picture.isNull() || room.isEmpty())
        return;
    const QImage fitted = m_picture.width() <= room.width() && m_picture.height() <= room.height()
                              ? m_picture
                              : m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pImageLabel->setPixmap(QPixmap::fromImage(fitted));
}

bool SnapShotDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pImageLabel && e->type() == QEvent::Resize)
        FitPicture();
    return CBaseDialog::eventFilter(watched, e);
}

bool SnapShotDialog::event(QEvent* e)
{
    if (e->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(e);
        if (!qDizid::GetDragFiles(drag->mimeData()).isEmpty())
        {
            drag->acceptProposedAction();
            return true;
        }
    }
    else if (e->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(e);
        for (const QString& path : qDizid::GetDragFiles(drop->mimeData()))
            SetSnapFile(path);
        drop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(e);
}
