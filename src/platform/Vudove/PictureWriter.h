// Writes a shown picture as a JPEG (libjpeg-turbo) or BMP file.  Any thread;
// nothing shared.
#pragma once

#include <cstdint>
#include <string>

namespace Vudove
{

// 4:2:0 planes of one picture.
struct tagPlanes
{
    int width = 0;
    int height = 0;
    const std::uint8_t* planes[3] = {};
    int strides[3] = {};
    bool fullRange = false;
};

class CPictureWriter
{
public:
    // Reads a buffer of type RDX_PIC_FRAME or RDX_PIC_I420; false when the type
    // is unknown or size, width and height do not fit it.
    static bool PlanesFromBuffer(const char* buffer, int size, int width, int height, int type,
                                 tagPlanes& out);

    // RDX_NOERROR; RDX_ERR_NOT_REGULAR_FILE when a link, a FIFO, a device or a folder stands at
    // path (left as it is); RDX_ERR_WRITE_FILE for any other failure.
    static unsigned WriteJpeg(const tagPlanes& picture, const std::string& path, int quality = 90);
    static unsigned WriteBmp(const tagPlanes& picture, const std::string& path);

private:
    static unsigned WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);
};

} // namespace Vudove
