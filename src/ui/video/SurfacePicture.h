// The latest picture of a display surface, held for one paint.
//
// Thread contract: any thread; the picture's planes stay valid until the object
// goes, whatever the player does meanwhile.  Takes the player's surface lock only
// for the moment of the copy of the reference (no lock into an engine).
#pragma once

#include "platform/Vudove/Vudove.h"

namespace qDizid
{

class CSurfacePicture
{
public:
    explicit CSurfacePicture(void* window) : m_picture(RDX_AcquireSurfacePicture(window)) {}
    ~CSurfacePicture() { RDX_ReleasePicture(m_picture); }
    CSurfacePicture(const CSurfacePicture&) = delete;
    CSurfacePicture& operator=(const CSurfacePicture&) = delete;

    // Null when the surface shows nothing (no port plays into it, or it stopped).
    const RDX_PICTURE* Get() const { return m_picture; }
    explicit operator bool() const { return m_picture != nullptr; }
    const RDX_PICTURE* operator->() const { return m_picture; }
    // Equal for two holds of one picture of the surface; 0 for none.
    unsigned long long Serial() const { return RDX_GetPictureSerial(m_picture); }

private:
    const RDX_PICTURE* m_picture;
};

} // namespace qDizid
