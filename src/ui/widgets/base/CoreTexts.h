// Hands the core its user-visible texts in the current language: every slot of the
// core's text record is overwritten with the translation of its English text
// (context "CDizidApplication"), in the device codec, cut between characters to the
// slot's capacity.  A translated format ("%s", "%d") must hold exactly the conversions
// of the English one, else the English text is used.
//
// Threads: user-interface thread, once at start-up after the translators are installed
// and before the core reads the record.
#pragma once

namespace Dizid
{
struct StringResource;
}

namespace qDizid
{

void LoadCoreTexts(Dizid::StringResource& record);

} // namespace qDizid
