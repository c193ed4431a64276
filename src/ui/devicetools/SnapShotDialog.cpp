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

namespace
{
}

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
    if (path.isEmpty())
        return;
    const QImage image(path);
    if (image.isNull())
        return;
    const QSize target(qMin(image.width(), m_pImageLabel->width()),
                       qMin(image.height(), m_pImageLabel->height()));
    m_pImageLabel->setPixmap(
        QPixmap::fromImage(image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    qDizid::WriteToolLog(Dizid::INVALID_LSH, Dizid::OpLog::PreviewSnapshotFile, tr("Preview Snapshot File"));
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
