// Reading one field of a capability record: the element is looked for after the reader's
// current element (forward only); when it is there it becomes the current element and the field
// is filled from it, else the field and the position stay as they were.
//
// The result tells the caller whether the field should mark its record supported by the most
// common rule for its form; a record whose rule differs reads the field itself.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"
#include "module/InfoMgr/CapabilitySet/Xml/XmlFragmentReader.h"

#include <string>
#include <utility>
#include <vector>

namespace Dizid
{
// Enters rootName when the text has it at the top level; else the record's elements are looked
// for at the top level itself.
void EnterOptionalRoot(CXmlFragmentReader& reader, const char* rootName);

// Scalars from the element's text (a text without a leading number reads as 0).  True when found.
bool ReadUnsigned(CXmlFragmentReader& reader, const char* name, unsigned int& field);
bool ReadInt(CXmlFragmentReader& reader, const char* name, int& field);
bool ReadText(CXmlFragmentReader& reader, const char* name, std::string& field);
// field = (the number is 1).  True when found.
bool ReadOneAsTrue(CXmlFragmentReader& reader, const char* name, bool& field);
// field = (the text is exactly "true").  True when found.
bool ReadTrueText(CXmlFragmentReader& reader, const char* name, bool& field);

// Comma-separated numbers from the element's text or from its inner markup.  True when found and
// the list came out non-empty.
bool ReadTextIntList(CXmlFragmentReader& reader, const char* name, std::vector<int>& field);
bool ReadMarkupIntList(CXmlFragmentReader& reader, const char* name, std::vector<int>& field);

// The element's "opt" attribute into an option list.  True when found and the list is non-empty.
bool ReadOptAttribute(CXmlFragmentReader& reader, const char* name, OptElement& field);
// The element's "min" and "max" attributes (missing or empty: 0) through SetValue.  True when found.
bool ReadMinMaxAttributes(CXmlFragmentReader& reader, const char* name, MinMaxElement& field);

// A child record or value element parsed from the element's inner markup.  True when found and
// the field came out supported.
template <typename Field>
bool ReadChild(CXmlFragmentReader& reader, const char* name, Field& field)
{
    if (!reader.FindElement(name))
        return false;
    field.Parse(reader.GetInnerMarkup());
    return field.supported;
}

// Visits every further element named name at the current level with its inner markup, in order.
template <typename Visit>
void ForEachElement(CXmlFragmentReader& reader, const char* name, Visit visit)
{
    while (reader.FindElement(name))
        visit(reader.GetInnerMarkup());
}

// Finds listName, visits each entryName inside it with its inner markup and leaves it again, so
// that the next search goes on after the list.  False when the list is missing.
template <typename Visit>
bool WalkList(CXmlFragmentReader& reader, const char* listName, const char* entryName, Visit visit)
{
    if (!reader.FindElement(listName))
        return false;
    reader.IntoElement();
    ForEachElement(reader, entryName, visit);
    reader.OutOfElement();
    return true;
}

// Which entries of a list a record keeps: every entry with content, or only those that come out
// supported.
enum class KeepEntries
{
    WithContent,
    Supported
};

// Walks listName for entryName and appends an Entry built from each entry's inner markup that
// has content and passes keep.  False when the list is missing.
template <typename Entry>
bool ReadEntryList(CXmlFragmentReader& reader, const char* listName, const char* entryName,
                   std::vector<Entry>& list, KeepEntries keep)
{
    return WalkList(reader, listName, entryName,
                    [&list, keep](const std::string& content)
                    {
                        if (content.empty())
                            return;
                        Entry entry(content);
                        if (keep == KeepEntries::WithContent || entry.supported)
                            list.push_back(std::move(entry));
                    });
}
} // namespace Dizid
