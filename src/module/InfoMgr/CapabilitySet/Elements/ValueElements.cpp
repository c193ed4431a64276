#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

namespace Dizid
{
namespace
{
unsigned int ReadUnsigned(const CXmlFragmentReader& reader)
{
    return ConvertFromString<unsigned int>(reader.GetText());
}
} // namespace

MinMaxElement::MinMaxElement(const std::string& xml)
{
    if (!xml.empty())
        Parse(xml);
}

void MinMaxElement::Parse(const std::string& xml)
{
    CXmlFragmentReader reader(xml);
    const bool hasMin = reader.FindElement("Min");
    if (hasMin)
        min = ReadUnsigned(reader);
    if (!reader.FindElement("Max"))
        return;
    max = ReadUnsigned(reader);
    if (!hasMin)
        return;
    if (reader.FindElement("Default"))
    {
        defaultValue = ReadUnsigned(reader);
        hasDefault = true;
    }
    supported = true;
}

void MinMaxElement::SetValue(unsigned int minValue, unsigned int maxValue)
{
    min = minValue;
    max = maxValue;
    if (minValue != 0 || maxValue != 0)
        supported = true;
}

RangeElement::RangeElement(const std::string& xml)
{
    if (!xml.empty())
        Parse(xml);
}

void RangeElement::Parse(const std::string& xml)
{
    CXmlFragmentReader reader(xml);
    ParseRangeElem(range, reader);
    if (range.empty())
        return;
    if (reader.FindElement("Default"))
    {
        defaultValue = ReadUnsigned(reader);
        hasDefault = true;
    }
    supported = true;
}

void RangeElement::SetValue(const std::vector<int>& values)
{
    range = values;
    if (!range.empty())
        supported = true;
}

MinMaxOrRangeElement::MinMaxOrRangeElement(const std::string& xml)
{
    if (!xml.empty())
        Parse(xml);
}

void MinMaxOrRangeElement::Parse(const std::string& xml)
{
    minMax.Parse(xml);
    if (minMax.supported)
    {
        supported = true;
        return;
    }
    range.Parse(xml);
    if (range.supported)
        supported = true;
}

OptElement::OptElement(const std::string& text)
{
    if (!text.empty())
        Parse(text);
}

void OptElement::Parse(const std::string& text)
{
    StringToArray<std::string>(opt, text, ',');
    if (!opt.empty())
        supported = true;
}

} // namespace Dizid
