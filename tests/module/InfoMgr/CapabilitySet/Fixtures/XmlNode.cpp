#include "module/InfoMgr/CapabilitySet/Fixtures/XmlNode.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace DizidTest
{

CXmlNode::CXmlNode(std::string name, std::string text) : m_name(std::move(name)), m_text(std::move(text)) {}

CXmlNode::CXmlNode(std::string name, std::vector<CXmlNode> children)
    : m_name(std::move(name)), m_children(std::move(children))
{
}

CXmlNode& CXmlNode::SetAttribute(const std::string& name, const std::string& value)
{
    m_attributes.emplace_back(name, value);
    return *this;
}

CXmlNode& CXmlNode::Add(CXmlNode child)
{
    m_children.push_back(std::move(child));
    return *this;
}

std::size_t CXmlNode::IndexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
    {
        if (m_children[i].m_name == name)
            return i;
    }
    ADD_FAILURE() << "fixture <" << m_name << "> has no child <" << name << ">";
    throw std::out_of_range(name);
}

CXmlNode& CXmlNode::Child(const std::string& name)
{
    return m_children[IndexOf(name)];
}

CXmlNode& CXmlNode::Remove(const std::string& name)
{
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(IndexOf(name)));
    return *this;
}

CXmlNode& CXmlNode::MoveBefore(const std::string& name, const std::string& before)
{
    CXmlNode moved = m_children[IndexOf(name)];
    Remove(name);
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(IndexOf(before)), std::move(moved));
    return *this;
}

std::string CXmlNode::Inner() const
{
    std::string inner = m_text;
    for (const CXmlNode& child : m_children)
        inner += child.Xml();
    return inner;
}

std::string CXmlNode::Xml() const
{
    std::string xml = "<" + m_name;
    for (const auto& attribute : m_attributes)
        xml += " " + attribute.first + "=\"" + attribute.second + "\"";
    const std::string inner = Inner();
    if (inner.empty())
        return xml + "/>";
    return xml + ">" + inner + "</" + m_name + ">";
}

CXmlNode RangeNode(const std::string& name, const std::string& list, const std::string& defaultValue)
{
    CXmlNode node(name, {CXmlNode("Range", list)});
    if (!defaultValue.empty())
        node.Add(CXmlNode("Default", defaultValue));
    return node;
}

CXmlNode MinMaxNode(const std::string& name, unsigned int min, unsigned int max,
                    const std::string& defaultValue)
{
    CXmlNode node(name, {CXmlNode("Min", std::to_string(min)), CXmlNode("Max", std::to_string(max))});
    if (!defaultValue.empty())
        node.Add(CXmlNode("Default", defaultValue));
    return node;
}

CXmlNode OptNode(const std::string& name, const std::string& list)
{
    return CXmlNode(name).SetAttribute("opt", list);
}

CXmlNode BoundsNode(const std::string& name, unsigned int min, unsigned int max)
{
    return CXmlNode(name).SetAttribute("min", std::to_string(min)).SetAttribute("max", std::to_string(max));
}

} // namespace DizidTest
