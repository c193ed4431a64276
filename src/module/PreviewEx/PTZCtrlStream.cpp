#include "module/PreviewEx/PTZCtrlStream.h"

namespace Dizid
{

CPTZCtrlStream::CPTZCtrlStream()
{
    SetPTZCtrlImpl(&m_implStream);
}

void CPTZCtrlStream::SetStream(const CHandle<CStream>& stream)
{
    m_implStream.SetStream(stream);
}

} // namespace Dizid
