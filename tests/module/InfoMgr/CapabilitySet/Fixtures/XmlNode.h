// A small XML tree for building capability documents in tests, so that a test can drop, move or
// change one element of a complete document and see what the parser makes of it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace DizidTest
{

class CXmlNode
{
public:
    // An element with text (written as given: entities and markup stay as they are).
    explicit CXmlNode(std::string name, std::string text = std::string());
    CXmlNode(std::string name, std::vector<CXmlNode> children);

    CXmlNode& SetAttribute(const std::string& name, const std::string& value);
    CXmlNode& Add(CXmlNode child);
    // The first child named name; a test failure (and a throw) when there is none.
    CXmlNode& Child(const std::string& name);
    // Removes the first child named name.
    CXmlNode& Remove(const std::string& name);
    // Moves the first child named name to just before the first child named before.
    CXmlNode& MoveBefore(const std::string& name, const std::string& before);

    const std::string& Name() const { return m_name; }
    const std::vector<CXmlNode>& Children() const { return m_children; }

    std::string Xml() const;   // the element with its tags
    std::string Inner() const; // what stands between its tags

private:
    std::size_t IndexOf(const std::string& name) const;

    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::string m_text;
    std::vector<CXmlNode> m_children;
};

// <name><Range>list</Range>[<Default>d</Default>]</name>
CXmlNode RangeNode(const std::string& name, const std::string& list, const std::string& defaultValue = "");
// <name><Min>min</Min><Max>max</Max>[<Default>d</Default>]</name>
CXmlNode MinMaxNode(const std::string& name, unsigned int min, unsigned int max,
                    const std::string& defaultValue = "");
// <name opt="list"/>
CXmlNode OptNode(const std::string& name, const std::string& list);
// <name min="min" max="max"/>
CXmlNode BoundsNode(const std::string& name, unsigned int min, unsigned int max);

} // namespace DizidTest
