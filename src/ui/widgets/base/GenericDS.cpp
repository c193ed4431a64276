#include "ui/widgets/base/GenericDS.h"

#include "ui/widgets/base/XMLManager.h"

#include <QDomDocument>

namespace
{

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QDomDocument* SharedDocument()
{
    return CXMLManager::m_sInstance.GetDomDocument();
}

} // namespace

bool CGenericDS::LoadXML(const QString& path)
{
    if (!CXMLManager::m_sInstance.LoadXML(path))
        return false;
    m_element = SharedDocument()->documentElement();
    return true;
}

bool CGenericDS::SaveXML(const QString& path) const
{
    return CXMLManager::m_sInstance.SaveXML(path);
}

bool CGenericDS::CreateASRoot(const std::string& name)
{
    CXMLManager::m_sInstance.CreatDomDocument();
    QDomDocument* document = SharedDocument();
    document->appendChild(document->createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    m_element = document->createElement(FromUtf8(name));
    document->appendChild(m_element);
    return true;
}

CGenericDS CGenericDS::CreateChild(const std::string& name)
{
    QDomDocument* document = SharedDocument();
    if (IsNull() || document == nullptr)
        return CGenericDS();
    QDomElement child = document->createElement(FromUtf8(name));
    m_element.appendChild(child);
    return CGenericDS(child);
}

int CGenericDS::GetNumberOfChildren() const
{
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++count;
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    if (index < 0)
        return CGenericDS();
    QDomElement child = m_element.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return CGenericDS(child);
}

CGenericDS CGenericDS::GetChildByName(const std::string& name) const
{
    if (IsNull() || !m_element.hasChildNodes())
        return CGenericDS();
    const QDomNodeList found = m_element.elementsByTagName(FromUtf8(name));
    return found.isEmpty() ? CGenericDS() : CGenericDS(found.at(0).toElement());
}

std::string CGenericDS::GetName() const
{
    return m_element.tagName().toStdString();
}

bool CGenericDS::SetValue(const std::string& text)
{
    if (IsNull())
        return false;
    for (QDomNode child = m_element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isText())
        {
            child.setNodeValue(FromUtf8(text));
            return true;
        }
    }
    m_element.appendChild(m_element.ownerDocument().createTextNode(FromUtf8(text)));
    return true;
}

bool CGenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (IsNull())
        return false;
    m_element.setAttribute(name, value);
    return true;
}

QString CGenericDS::Attribute(const std::string& name) const
{
    return m_element.attribute(FromUtf8(name));
}

bool CGenericDS::GetAttribute(const std::string& name, std::string& out) const
{
    out = Attribute(name).toStdString();
    return !out.empty();
}

bool CGenericDS::GetAttribute(const std::string& name, int& out) const
{
    const QString value = Attribute(name);
    if (value.isEmpty())
        return false;
    out = value.toInt(nullptr, 10);
    return true;
}

bool CGenericDS::GetAttribute(const std::string& name, double& out) const
{
    const QString value = Attribute(name);
    if (value.isEmpty())
        return false;
    out = value.toDouble();
    return true;
}

bool CGenericDS::FirstText(QString& text) const
{
    for (QDomNode child = m_element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isText())
        {
            text = child.nodeValue();
            return true;
        }
    }
    return false;
}

bool CGenericDS::GetValue(std::string& out) const
{
    out.clear();
    QString text;
    if (!FirstText(text))
        return false;
    out = text.toStdString();
    return true;
}

bool CGenericDS::GetValue(int& out) const
{
    QString text;
    const bool found = FirstText(text);
    out = found ? text.toInt(nullptr, 10) : -1;
    return found;
}

bool CGenericDS::GetValue(bool& out) const
{
    int value = 0;
    const bool found = GetValue(value);
    out = found && value != 0;
    return found;
}

bool CGenericDS::GetValue(double& out) const
{
    QString text;
    const bool found = FirstText(text);
    out = found ? text.toDouble() : -1.0;
    return found;
}

bool CGenericDS::GetValue(unsigned long& out) const
{
    int value = -1;
    const bool found = GetValue(value);
    out = static_cast<unsigned long>(static_cast<long>(value));
    return found;
}
