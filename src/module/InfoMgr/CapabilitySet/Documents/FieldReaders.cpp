#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

#include "module/Public/StringConvert.h"

namespace Dizid
{
void EnterOptionalRoot(CXmlFragmentReader& reader, const char* rootName)
{
    if (reader.FindElement(rootName))
        reader.IntoElement();
}

bool ReadUnsigned(CXmlFragmentReader& reader, const char* name, unsigned int& field)
{
    if (!reader.FindElement(name))
        return false;
    field = ConvertFromString<unsigned int>(reader.GetText());
    return true;
}

bool ReadInt(CXmlFragmentReader& reader, const char* name, int& field)
{
    if (!reader.FindElement(name))
        return false;
    field = ConvertFromString<int>(reader.GetText());
    return true;
}

bool ReadText(CXmlFragmentReader& reader, const char* name, std::string& field)
{
    if (!reader.FindElement(name))
        return false;
    field = reader.GetText();
    return true;
}

bool ReadOneAsTrue(CXmlFragmentReader& reader, const char* name, bool& field)
{
    if (!reader.FindElement(name))
        return false;
    field = ConvertFromString<int>(reader.GetText()) == 1;
    return true;
}

bool ReadTrueText(CXmlFragmentReader& reader, const char* name, bool& field)
{
    if (!reader.FindElement(name))
        return false;
    field = reader.GetText() == "true";
    return true;
}

bool ReadTextIntList(CXmlFragmentReader& reader, const char* name, std::vector<int>& field)
{
    if (!reader.FindElement(name))
        return false;
    StringToArray<int>(field, reader.GetText(), ',');
    return !field.empty();
}

bool ReadMarkupIntList(CXmlFragmentReader& reader, const char* name, std::vector<int>& field)
{
    if (!reader.FindElement(name))
        return false;
    StringToArray<int>(field, reader.GetInnerMarkup(), ',');
    return !field.empty();
}

bool ReadOptAttribute(CXmlFragmentReader& reader, const char* name, OptElement& field)
{
    if (!reader.FindElement(name))
        return false;
    field.Parse(reader.GetAttribute("opt"));
    return !field.opt.empty();
}

bool ReadMinMaxAttributes(CXmlFragmentReader& reader, const char* name, MinMaxElement& field)
{
    if (!reader.FindElement(name))
        return false;
    field.SetValue(ConvertFromString<unsigned int>(reader.GetAttribute("min")),
                   ConvertFromString<unsigned int>(reader.GetAttribute("max")));
    return true;
}
} // namespace Dizid
