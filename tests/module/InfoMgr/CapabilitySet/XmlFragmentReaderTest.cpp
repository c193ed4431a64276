#include "module/InfoMgr/CapabilitySet/Xml/XmlFragmentReader.h"
#include "module/InfoMgr/CapabilitySet/Xml/AnswerText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Dizid::CXmlFragmentReader;

// Several top-level elements with text between them are one readable fragment.
TEST(XmlFragmentReader, ReadsFragmentsWithSeveralTopLevelElements)
{
    CXmlFragmentReader reader("<?xml version=\"1.0\"?>\n<!-- c --><Min>1</Min> text <Max>9</Max>");
    ASSERT_TRUE(reader.FindElement("Min"));
    EXPECT_EQ(reader.GetText(), "1");
    ASSERT_TRUE(reader.FindElement("Max"));
    EXPECT_EQ(reader.GetText(), "9");
}

// Searches only go forward: an element before the current one is lost, a miss does not move,
// names are compared with their case.
TEST(XmlFragmentReader, SearchesForwardOnlyAndStaysOnAMiss)
{
    CXmlFragmentReader reader("<b>1</b><a>2</a><c>3</c><C>4</C>");
    ASSERT_TRUE(reader.FindElement("a"));
    EXPECT_FALSE(reader.FindElement("b"));
    EXPECT_FALSE(reader.FindElement("missing"));
    ASSERT_TRUE(reader.FindElement("C")); // after the misses the search still starts after "a"
    EXPECT_EQ(reader.GetText(), "4");
    reader.ResetPosition();
    ASSERT_TRUE(reader.FindElement("b"));
    EXPECT_EQ(reader.GetText(), "1");
}

// Entering searches the children; leaving makes the entered element current again, so the next
// search goes on after it.
TEST(XmlFragmentReader, EntersAndLeavesElements)
{
    CXmlFragmentReader reader("<list><x>1</x><x>2</x></list><x>3</x>");
    EXPECT_FALSE(reader.IntoElement()); // nothing current yet
    EXPECT_FALSE(reader.OutOfElement());
    ASSERT_TRUE(reader.FindElement("list"));
    ASSERT_TRUE(reader.IntoElement());
    ASSERT_TRUE(reader.FindElement("x"));
    ASSERT_TRUE(reader.FindElement("x"));
    EXPECT_EQ(reader.GetText(), "2");
    EXPECT_FALSE(reader.FindElement("x"));
    ASSERT_TRUE(reader.OutOfElement());
    EXPECT_EQ(reader.GetInnerMarkup(), "<x>1</x><x>2</x>");
    ASSERT_TRUE(reader.FindElement("x"));
    EXPECT_EQ(reader.GetText(), "3");
}

// Text and attributes come decoded; the inner markup comes exactly as sent.
TEST(XmlFragmentReader, DecodesTextAndAttributesButKeepsInnerMarkup)
{
    const std::string inner = "a&amp;b<![CDATA[<c>]]><!-- x > y --><d q='>' r=\"/\">1</d><e/><?pi ?>"
                              "<d><d>2</d></d>tail";
    CXmlFragmentReader reader("<root opt=\"x&lt;y,z\">" + inner + "</root >");
    ASSERT_TRUE(reader.FindElement("root"));
    EXPECT_EQ(reader.GetAttribute("opt"), "x<y,z");
    EXPECT_EQ(reader.GetAttribute("missing"), "");
    EXPECT_EQ(reader.GetText(), "a&b<c>tail");
    EXPECT_EQ(reader.GetInnerMarkup(), inner);
}

TEST(XmlFragmentReader, SelfClosingAndMissingElementsHaveNoContent)
{
    CXmlFragmentReader reader("<a x=\"1\"/><b></b>");
    EXPECT_EQ(reader.GetInnerMarkup(), "");
    EXPECT_EQ(reader.GetText(), "");
    EXPECT_EQ(reader.GetAttribute("x"), "");
    ASSERT_TRUE(reader.FindElement("a"));
    EXPECT_EQ(reader.GetInnerMarkup(), "");
    EXPECT_EQ(reader.GetAttribute("x"), "1");
    ASSERT_TRUE(reader.FindElement("b"));
    EXPECT_EQ(reader.GetInnerMarkup(), "");
}

// A faulty text is read as far as it goes; an element never closed holds the rest of the text.
TEST(XmlFragmentReader, ReadsAFaultyTextAsFarAsItGoes)
{
    CXmlFragmentReader reader;
    EXPECT_FALSE(reader.Load("<a>1</a><b><c>2</c><d>"));
    ASSERT_TRUE(reader.FindElement("a"));
    ASSERT_TRUE(reader.FindElement("b"));
    EXPECT_EQ(reader.GetInnerMarkup(), "<c>2</c><d>");
    ASSERT_TRUE(reader.IntoElement());
    EXPECT_TRUE(reader.FindElement("c"));

    EXPECT_TRUE(reader.Load("")); // loading again starts afresh
    EXPECT_FALSE(reader.FindElement("a"));
}

TEST(XmlFragmentReader, StopsAtTheFirstNul)
{
    CXmlFragmentReader reader(std::string("<a>1</a>\0<b>2</b>", 17));
    EXPECT_TRUE(reader.FindElement("a"));
    EXPECT_FALSE(reader.FindElement("b"));
}

// The answer in a buffer that the device filled to the last byte, without a NUL, is taken whole
// and nothing after the buffer is read (the sanitizer build checks the bound).
TEST(AnswerText, TakesTheBufferUpToItsFirstNulOrWhole)
{
    const std::string full = "<a>1</a>";
    std::unique_ptr<char[]> exact(new char[full.size()]);
    full.copy(exact.get(), full.size());
    EXPECT_EQ(Dizid::AnswerText(exact.get(), full.size()), full);

    const char terminated[] = "<a>1</a>\0<b/>";
    EXPECT_EQ(Dizid::AnswerText(terminated, sizeof terminated), "<a>1</a>");
    EXPECT_EQ(Dizid::AnswerText(terminated, 0), "");
    EXPECT_EQ(Dizid::AnswerText(nullptr, 10), "");
}
