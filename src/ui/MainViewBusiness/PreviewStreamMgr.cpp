#include "PreviewStreamMgr.h"

#include "module/Public/HandleException.h"

using Dizid::CPreviewStream;

CPreviewStreamMgr::CPreviewStreamMgr(QObject* parent)
    : QObject(parent), m_pPreview(std::make_unique<CPreviewStream>())
{
    qRegisterMetaType<CPreviewStream::StateType>("CPreviewStream::StateType");
    RegisterWith(m_pPreview.get());
}

CPreviewStreamMgr::~CPreviewStreamMgr()
{
    UnregisterWithAll();
}

bool CPreviewStreamMgr::PassesThinning(CPreviewStream::StateType state, bool& connected)
{
    switch (state)
    {
    case CPreviewStream::PreviewStopped:
        connected = true;
        return true;
    case CPreviewStream::StreamFailed:
        if (!connected)
            return false;
        connected = false;
        return true;
    case CPreviewStream::StreamConnected:
        if (connected)
            return false;
        connected = true;
        return true;
    default:
        return true;
    }
}

void CPreviewStreamMgr::Update()
{
    const CPreviewStream::StateType state = m_pPreview->GetState();
    if (!PassesThinning(state, m_bConnected))
        return;
    try
    {
        const Dizid::CHandle<Dizid::CStream> camera = m_pPreview->GetStream();
        if (camera.Empty())
            return;
        emit UpdatePlayStateSig(state, camera->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
    }
}
