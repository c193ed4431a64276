#include "ui/encoderconfig/network/BonjourCfg.h"

#include "ui/encoderconfig/network/ConfirmKeys.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include "ui_BonjourCfg.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>

bool PraseFriendlyName(const QString& name)
{
    // The rule was written with the reversed range "_-0", which the old engine read as '0'-'_'
    // and the current one refuses: the class below is that set spelled out.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z][-0-9:;<=>?@A-Z\\[\\\\\\]^_a-z]+\\z"));
    return pattern.match(name).hasMatch();
}

CBonjourCfg::CBonjourCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CBonjourCfg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CBonjourCfg::OnSlotSettings);
    connect(m_pUi->m_pcheckBox_Bonjour, &QCheckBox::stateChanged, this, &CBonjourCfg::OnBonjourStateChanged);
    m_pUi->m_plineEdit_FriendlyName->setValidator(new CRegExpValidator(63, this));
}

CBonjourCfg::~CBonjourCfg() = default;

void CBonjourCfg::OnBonjourStateChanged(int state)
{
    if (state != Qt::PartiallyChecked)
        m_pUi->m_plineEdit_FriendlyName->setEnabled(state == Qt::Checked);
}

void CBonjourCfg::keyPressEvent(QKeyEvent* event)
{
    if (!qDizid::IsConfirmKey(event->key()))
        CBaseDialog::keyPressEvent(event);
}
