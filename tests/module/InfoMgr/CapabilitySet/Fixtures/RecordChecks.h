// Checks shared by the capability document tests.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/XmlNode.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace DizidTest
{
// Every child element of container, sent alone, makes Record supported, except the ones named in
// silent, which must leave it unsupported.  This catches a misspelt element name in a parser.
template <typename Record>
void ExpectEachElementAloneMarks(const CXmlNode& container, const std::set<std::string>& silent = {})
{
    for (const CXmlNode& child : container.Children())
    {
        const Record record(child.Xml());
        EXPECT_EQ(record.supported, silent.count(child.Name()) == 0)
            << "<" << container.Name() << "> holding only <" << child.Name() << ">";
    }
}

inline std::vector<int> Ints(std::initializer_list<int> values)
{
    return values;
}

inline std::vector<std::string> Words(std::initializer_list<const char*> values)
{
    return std::vector<std::string>(values.begin(), values.end());
}
} // namespace DizidTest
