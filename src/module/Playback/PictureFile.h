// One picture found on a device by the picture search.
#pragma once

#include <string>

namespace Dizid
{

// A plain record, owned by the picture search that found it.
class CPictureFile
{
public:
    CPictureFile(std::string name, long time, unsigned int size, int type, std::string cardNumber);

    std::string m_strName;     // the picture's name on the device (at most 64 bytes)
    long m_tTime;              // when it was taken, calendar seconds
    unsigned int m_dwFileSize; // bytes, as the device lists it
    int m_nType;               // picture type; the search sets 255 for every picture
    std::string m_strCardNum;  // card number stored with it, may be empty
};

} // namespace Dizid
