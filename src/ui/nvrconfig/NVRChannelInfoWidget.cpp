#include "ui/nvrconfig/NVRChannelInfoWidget.h"

#include <QLabel>
#include <QVBoxLayout>

CNVRChannelInfoWidget::CNVRChannelInfoWidget(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_label(new QLabel)
{
    SetTitle(tr("Channel Information"));
    SetShowCloseBtn(true);
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setMinimumWidth(40);
    m_label->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(20, 20, 0, 0);
    layout->addWidget(m_label);
}
