// Forward-only reading of the capability XML that devices send.
#pragma once

#include <memory>
#include <string>

namespace Dizid
{

// Reads an XML text element by element, always forward, the way every capability record
// expects its elements: in one fixed order, each looked for after the one found last.
//
// The text may hold several top-level elements (a value element reads a "Min" followed by a
// "Max" with no common parent), text between them, or nothing at all.  A text that is not
// well-formed is read as far as it goes: the elements before the fault are there to find.
// Reading stops at the first NUL byte, as the device's answer is a C string.
//
// Position: one level at a time.  At each level there is a current element, or none before
// the first search that succeeds; a search looks only at the elements after the current one,
// at that level, and does not move on failure.
//
// Threads and ownership: a reader belongs to one parse on one thread; it keeps its own copy of
// the text.  No operation throws except on running out of memory.
class CXmlFragmentReader
{
public:
    CXmlFragmentReader();
    // Same as Load(text) on an empty reader.
    explicit CXmlFragmentReader(const std::string& text);
    ~CXmlFragmentReader();

    CXmlFragmentReader(const CXmlFragmentReader&) = delete;
    CXmlFragmentReader& operator=(const CXmlFragmentReader&) = delete;

    // Replaces the text and goes back before its first top-level element.  True when the text
    // is well-formed; the parsers ignore the answer and read whatever elements were found.
    bool Load(const std::string& text);

    // Goes back before the first top-level element, as after Load.
    void ResetPosition();

    // Makes the next element named exactly name (case included) after the current element,
    // at the current level, the current element.  Other nodes (text, comments, declarations)
    // are passed over.  False, and no move, when there is none.
    bool FindElement(const char* name);

    // Descends into the current element: the next search starts before its first child.
    // False, and no move, when there is no current element.
    bool IntoElement();

    // Goes back up one level: the element that was entered becomes the current element.
    // False, and no move, at the top level.
    bool OutOfElement();

    // Character data of the current element: its own text and CDATA, entities decoded, child
    // elements left out.  Empty when there is no current element.
    std::string GetText() const;

    // The markup between the current element's start and end tags exactly as the text holds it,
    // so that a child record can read it again.  Empty for a self-closing element or when there
    // is no current element; for an element left open by a faulty text, the rest of the text.
    std::string GetInnerMarkup() const;

    // The decoded value of the current element's attribute name; empty when it or the current
    // element is missing.
    std::string GetAttribute(const char* name) const;

private:
    struct Impl; // the text, its parsed tree and the position in it
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace Dizid
