#include "ui/widgets/base/ClientLanguageProperty.h"

ClientLanguageProperty::~ClientLanguageProperty()
{
    delete m_pTranslator.data();
    delete m_pQtTranslator.data();
}
