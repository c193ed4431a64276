#include "ui/timewidgets/chart/TimeSliderFilterPopup.h"

#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace
{
const char* const PopupStyle = "QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                               "border-radius: 1px; background-color: rgb(33, 33, 33); padding: 0px;}"
                               "QCheckBox{color:rgb(255, 255, 255);}";

CPushButton* DialogButton(const QString& text, QWidget* parent)
{
    auto* button = new CPushButton(text, parent);
    button->setMinimumWidth(80);
    return button;
}
} // namespace

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup), m_pFormLayout(new QFormLayout), m_pAllBox(new QCheckBox(tr("All"), this))
{
    setStyleSheet(QLatin1String(PopupStyle));
    auto* grid = new QGridLayout(this);
    m_pFormLayout->setContentsMargins(9, 9, 9, 9);
    m_pFormLayout->setSpacing(6);
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pAllBox);
    grid->addLayout(m_pFormLayout, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    CPushButton* ok = DialogButton(tr("OK"), this);
    CPushButton* cancel = DialogButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0);
    connect(m_pAllBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged);
    connect(ok, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickOkBtn);
    connect(cancel, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickCancelBtn);
}

CTimeSliderFilterPopup::~CTimeSliderFilterPopup() = default;

void CTimeSliderFilterPopup::AddFilter(const QIcon& icon, const QString& name, int level)
{
    QString text = name;
    const int ampersand = text.indexOf(QLatin1Char('&'));
    if (ampersand >= 0)
        text.insert(ampersand, QLatin1Char('&'));
    auto* box = new QCheckBox(text, this);
    connect(box, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged);
    box->setIcon(icon);
    box->setChecked(true);
    const int items = m_pFormLayout->count();
    m_pFormLayout->setWidget((items + 1) / 2, items % 2 ? QFormLayout::LabelRole : QFormLayout::FieldRole,
                             box);
    m_levelBoxes.insert(box, level);
    m_confirmedLevels.append(level);
}

void CTimeSliderFilterPopup::ClearFilter()
{
    for (QCheckBox* box : m_levelBoxes.keys())
    {
        m_pFormLayout->removeWidget(box);
        delete box;
    }
    m_levelBoxes.clear();
    m_confirmedLevels.clear();
    m_bConfirmed = false;
}

void CTimeSliderFilterPopup::OnClickOkBtn()
{
    QList<int> levels;
    for (auto box = m_levelBoxes.cbegin(); box != m_levelBoxes.cend(); ++box)
        if (box.key()->isChecked())
            levels.append(box.value());
    m_confirmedLevels = levels;
    m_bConfirmed = true;
    emit SignalFilter(levels);
    hide();
}

void CTimeSliderFilterPopup::RecheckConfirmed()
{
    for (auto box = m_levelBoxes.cbegin(); box != m_levelBoxes.cend(); ++box)
        if (m_confirmedLevels.contains(box.value()))
            box.key()->setChecked(true);
}

void CTimeSliderFilterPopup::OnClickCancelBtn()
{
    RecheckConfirmed();
    hide();
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent* event)
{
    if (geometry().contains(event->globalPosition().toPoint()))
        return;
    setAttribute(Qt::WA_NoMouseReplay);
    RecheckConfirmed();
    hide();
}

void CTimeSliderFilterPopup::OnStateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
    {
        m_pAllBox->setCheckState(Qt::Checked);
        return;
    }
    for (QCheckBox* box : m_levelBoxes.keys())
    {
        const QSignalBlocker blocker(box);
        box->setChecked(state == Qt::Checked);
    }
}

void CTimeSliderFilterPopup::OnFilterStateChanged()
{
    int checked = 0;
    for (QCheckBox* box : m_levelBoxes.keys())
        checked += box->isChecked() ? 1 : 0;
    const QSignalBlocker blocker(m_pAllBox);
    if (checked == m_levelBoxes.size())
        m_pAllBox->setCheckState(Qt::Checked);
    else if (checked == 0)
        m_pAllBox->setCheckState(Qt::Unchecked);
    else
        m_pAllBox->setCheckState(Qt::PartiallyChecked);
}
