#include "module/Playback/PictureFile.h"

#include <utility>

namespace Dizid
{

CPictureFile::CPictureFile(std::string name, long time, unsigned int size, int type, std::string cardNumber)
    : m_strName(std::move(name)), m_tTime(time), m_dwFileSize(size), m_nType(type),
      m_strCardNum(std::move(cardNumber))
{
}

} // namespace Dizid
