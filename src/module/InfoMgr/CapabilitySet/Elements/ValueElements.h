// The typed leaves of the capability records: the set of values one setting may take.
#pragma once

#include "module/InfoMgr/CapabilitySet/Xml/XmlFragmentReader.h"
#include "module/Public/StringConvert.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values: copied, assigned and destroyed member-wise.  Nothing here reports an error; a
// value element that nothing filled is unsupported and holds zeros and empty lists.  Every
// "text" argument of Parse and of the constructors is XML: the inner markup of the element that
// carries the value set (OptElement: the text of an "opt" attribute).  None is shared between
// threads by this code.

// An inclusive interval with an optional default: children "Min", "Max", "Default".
class MinMaxElement
{
public:
    explicit MinMaxElement(const std::string& xml = std::string());

    // Reads "Min", then "Max" after it, then "Default" after that; supported once both bounds
    // were read.  Overwrites only what it finds.
    void Parse(const std::string& xml);
    // Stores both bounds; a non-zero bound makes the element supported (never unsupported).
    void SetValue(unsigned int minValue, unsigned int maxValue);

    bool supported = false;
    unsigned int min = 0;
    unsigned int max = 0;
    bool hasDefault = false;
    unsigned int defaultValue = 0;
};

// An explicit list of allowed numbers: child "Range" ("1,3,5") and an optional "Default".
class RangeElement
{
public:
    explicit RangeElement(const std::string& xml = std::string());

    // Reads "Range" and, when the list is not empty, "Default" after it.
    void Parse(const std::string& xml);
    // Replaces the list; a non-empty list makes the element supported (never unsupported).
    void SetValue(const std::vector<int>& values);

    bool supported = false;
    std::vector<int> range;
    bool hasDefault = false;
    unsigned int defaultValue = 0;
};

// A value set given either as an interval or as a list; the interval wins when it is complete.
class MinMaxOrRangeElement
{
public:
    explicit MinMaxOrRangeElement(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    bool supported = false;
    MinMaxElement minMax;
    RangeElement range;
};

// A list of allowed option names from a text such as "auto,manual".  Each item keeps its
// first word; empty items are skipped.
class OptElement
{
public:
    explicit OptElement(const std::string& text = std::string());

    // Replaces the list with the items of text; a non-empty list makes the element supported.
    void Parse(const std::string& text);

    bool supported = false;
    std::vector<std::string> opt;
};

// A single default value; no document fills it.
class DefaultElement
{
public:
    bool supported = false;
    unsigned int defaultValue = 0;
};

// From the reader's position, finds the next "Range" and replaces list with its comma-separated
// items; leaves list untouched when there is none.
template <typename List>
void ParseRangeElem(List& list, CXmlFragmentReader& reader)
{
    if (reader.FindElement("Range"))
        StringToArray<typename List::value_type>(list, reader.GetText(), ',');
}

} // namespace Dizid
