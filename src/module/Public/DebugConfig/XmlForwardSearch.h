// Forward-only element search: the debug file is read the way it was always read, each
// element looked for after the one found before it within the same parent.
#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace Dizid
{
// The first child element of parent named name that comes after position (a child of
// parent), or from the first child when position is empty.  Empty when there is none.
inline pugi::xml_node FindElementAfter(const pugi::xml_node& parent, const pugi::xml_node& position,
                                       const char* name)
{
    pugi::xml_node node = position ? position.next_sibling() : parent.first_child();
    for (; node; node = node.next_sibling())
    {
        if (node.type() == pugi::node_element && std::string_view(node.name()) == name)
            return node;
    }
    return pugi::xml_node();
}
} // namespace Dizid
