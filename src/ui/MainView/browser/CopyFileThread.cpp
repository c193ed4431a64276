#include "ui/MainView/browser/CopyFileThread.h"

#include "platform/DOD/DOD.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QFileInfo>

namespace
{
// The runtime copies paths of at most 259 bytes; a longer one counts as a failed file.
constexpr int s_maxPathBytes = 259;
} // namespace

CCopyFileThread::~CCopyFileThread()
{
    WaitThread(*this);
}

void CCopyFileThread::SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite)
{
    m_listSrcFiles.clear();
    m_listDstFiles.clear();
    if (sources.size() != targets.size())
        return;
    m_listSrcFiles = sources;
    m_listDstFiles = targets;
    m_bOverwrite = overwrite;
}

void CCopyFileThread::run()
{
    QStringList failed;
    const bool copied = CopyAllFiles(m_listSrcFiles, m_listDstFiles, failed, m_bOverwrite);
    emit SendSaveFinish(copied, failed);
}

bool CCopyFileThread::CopyAllFiles(QStringList sources, QStringList targets, QStringList& failed,
                                   bool overwrite)
{
    failed.clear();
    if (sources.size() != targets.size())
        return false;
    bool result = true;
    for (int i = 0; i < sources.size(); ++i)
    {
        if (m_bStop)
        {
            result = false;
            failed += sources.mid(i);
            break;
        }
        if (!QFileInfo::exists(sources[i]))
        {
            failed.append(sources[i]);
            result = false;
            continue;
        }
        const QByteArray from = qDizid::ConvertFromUnicodeByteArray(sources[i], false);
        const QByteArray to = qDizid::ConvertFromUnicodeByteArray(targets[i], false);
        if (from.size() > s_maxPathBytes || to.size() > s_maxPathBytes ||
            DOD_CopyFile(from.constData(), to.constData(), overwrite ? 0 : 1) < 0)
        {
            failed.append(sources[i]);
            result = false;
        }
    }
    return result;
}
