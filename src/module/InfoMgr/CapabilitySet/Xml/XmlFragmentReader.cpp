#include "module/InfoMgr/CapabilitySet/Xml/XmlFragmentReader.h"

#include <pugixml.hpp>

#include <cstring>

namespace Dizid
{
namespace
{
constexpr std::size_t kNone = std::string::npos;

enum class ItemKind
{
    StartTag,
    EndTag,
    Other // self-closing tag, comment, CDATA, processing instruction, declaration
};

bool StartsAt(const std::string& text, std::size_t pos, const char* prefix)
{
    return text.compare(pos, std::strlen(prefix), prefix) == 0;
}

std::size_t After(std::size_t found, std::size_t length)
{
    return found == kNone ? kNone : found + length;
}

// The '>' that closes the tag whose body starts at pos; a '>' inside a quoted attribute value
// does not count.
std::size_t EndOfTag(const std::string& text, std::size_t pos)
{
    for (; pos < text.size(); ++pos)
    {
        const char c = text[pos];
        if (c == '>')
            return pos;
        if (c == '"' || c == '\'')
        {
            pos = text.find(c, pos + 1);
            if (pos == kNone)
                return kNone;
        }
    }
    return kNone;
}

// Classifies the markup item that starts with the '<' at pos and returns the position just after
// it, or kNone when the text ends inside it.
std::size_t SkipItem(const std::string& text, std::size_t pos, ItemKind& kind)
{
    kind = ItemKind::Other;
    if (StartsAt(text, pos, "<!--"))
        return After(text.find("-->", pos + 4), 3);
    if (StartsAt(text, pos, "<![CDATA["))
        return After(text.find("]]>", pos + 9), 3);
    if (StartsAt(text, pos, "<?"))
        return After(text.find("?>", pos + 2), 2);
    if (StartsAt(text, pos, "<!"))
        return After(text.find('>', pos + 2), 1);
    const std::size_t end = EndOfTag(text, pos + 1);
    if (end == kNone)
        return kNone;
    if (text[pos + 1] == '/')
        kind = ItemKind::EndTag;
    else if (text[end - 1] != '/')
        kind = ItemKind::StartTag;
    return end + 1;
}

// Where the content that starts at begin (just inside a start tag) ends: at the end tag that
// balances that start tag, or at the end of the text when the element is never closed.
std::size_t ContentEnd(const std::string& text, std::size_t begin)
{
    std::size_t depth = 1;
    std::size_t pos = begin;
    for (;;)
    {
        const std::size_t open = text.find('<', pos);
        if (open == kNone)
            return text.size();
        ItemKind kind;
        const std::size_t next = SkipItem(text, open, kind);
        if (kind == ItemKind::EndTag && --depth == 0)
            return open;
        if (next == kNone)
            return text.size();
        if (kind == ItemKind::StartTag)
            ++depth;
        pos = next;
    }
}
} // namespace

// The text, its parsed tree and the position in it.
struct CXmlFragmentReader::Impl
{
    bool Load(const std::string& text);
    bool Find(const char* name);
    std::string InnerMarkup() const;

    std::string m_text;
    pugi::xml_document m_document;
    pugi::xml_node m_parent;  // the level searched: the document or an entered element
    pugi::xml_node m_current; // empty before the first successful search at this level
};

bool CXmlFragmentReader::Impl::Load(const std::string& text)
{
    m_text.assign(text.c_str()); // up to the first NUL, like the answer it came from
    const pugi::xml_parse_result result = m_document.load_buffer(
        m_text.data(), m_text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    m_parent = m_document;
    m_current = pugi::xml_node();
    return static_cast<bool>(result);
}

bool CXmlFragmentReader::Impl::Find(const char* name)
{
    for (pugi::xml_node node = m_current ? m_current.next_sibling() : m_parent.first_child(); node;
         node = node.next_sibling())
    {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0)
        {
            m_current = node;
            return true;
        }
    }
    return false;
}

std::string CXmlFragmentReader::Impl::InnerMarkup() const
{
    if (!m_current)
        return std::string();
    // The parser keeps no positions of end tags, so the content is measured on the original text
    // from the start tag the parser found.
    const std::ptrdiff_t offset = m_current.offset_debug();
    const std::size_t nameLength = std::strlen(m_current.name());
    if (offset < 1 || static_cast<std::size_t>(offset) + nameLength > m_text.size() ||
        m_text[offset - 1] != '<' || m_text.compare(offset, nameLength, m_current.name()) != 0)
        return std::string();
    const std::size_t startTagEnd = EndOfTag(m_text, offset + nameLength);
    if (startTagEnd == kNone || m_text[startTagEnd - 1] == '/')
        return std::string();
    const std::size_t begin = startTagEnd + 1;
    return m_text.substr(begin, ContentEnd(m_text, begin) - begin);
}

CXmlFragmentReader::CXmlFragmentReader() : m_pImpl(std::make_unique<Impl>())
{
    m_pImpl->Load(std::string());
}

CXmlFragmentReader::CXmlFragmentReader(const std::string& text) : m_pImpl(std::make_unique<Impl>())
{
    m_pImpl->Load(text);
}

CXmlFragmentReader::~CXmlFragmentReader() = default;

bool CXmlFragmentReader::Load(const std::string& text)
{
    return m_pImpl->Load(text);
}

void CXmlFragmentReader::ResetPosition()
{
    m_pImpl->m_parent = m_pImpl->m_document;
    m_pImpl->m_current = pugi::xml_node();
}

bool CXmlFragmentReader::FindElement(const char* name)
{
    return m_pImpl->Find(name);
}

bool CXmlFragmentReader::IntoElement()
{
    Impl& impl = *m_pImpl;
    if (!impl.m_current)
        return false;
    impl.m_parent = impl.m_current;
    impl.m_current = pugi::xml_node();
    return true;
}

bool CXmlFragmentReader::OutOfElement()
{
    Impl& impl = *m_pImpl;
    if (impl.m_parent == impl.m_document)
        return false;
    impl.m_current = impl.m_parent;
    impl.m_parent = impl.m_parent.parent();
    return true;
}

std::string CXmlFragmentReader::GetText() const
{
    std::string text;
    for (pugi::xml_node child = m_pImpl->m_current.first_child(); child; child = child.next_sibling())
    {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text;
}

std::string CXmlFragmentReader::GetInnerMarkup() const
{
    return m_pImpl->InnerMarkup();
}

std::string CXmlFragmentReader::GetAttribute(const char* name) const
{
    return m_pImpl->m_current.attribute(name).value();
}

} // namespace Dizid
