#include "ui/widgets/base/XMLManager.h"

#include "ui/widgets/base/TextCodec.h"

#include "module/Log/logmodule/LogModule.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

CXMLManager CXMLManager::m_sInstance;

namespace
{

const QByteArray kDefaultSaveEncoding = "GB2312";

// The encoding named by the XML declaration at the start of the bytes; empty when none.
QByteArray DeclaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^?]*encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// The encoding named by the document's own "xml" processing instruction.
QByteArray DocumentEncoding(const QDomDocument& document)
{
    const QDomNode first = document.firstChild();
    if (!first.isProcessingInstruction())
        return QByteArray();
    return DeclaredEncoding("<?xml " + first.toProcessingInstruction().data().toLatin1() + "?>");
}

// The document as text, one element per line without indentation.  The declaration is
// written here: the DOM writer refuses encodings it does not know itself.
QString Serialize(const QDomDocument& document)
{
    QString text;
    QTextStream stream(&text);
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        if (node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml"))
            stream << QStringLiteral("<?xml %1?>\n").arg(node.toProcessingInstruction().data());
        else
            node.save(stream, 0);
    }
    stream.flush();
    return text;
}

bool IsUnicodeName(const QByteArray& encoding)
{
    return encoding.isEmpty() || encoding.toUpper().startsWith("UTF");
}

} // namespace

CXMLManager::~CXMLManager()
{
    delete m_pDocument;
}

void CXMLManager::CreatDomDocument()
{
    delete m_pDocument;
    m_pDocument = new QDomDocument();
}

bool CXMLManager::LoadXML(const QString& path)
{
    CreatDomDocument();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const QByteArray encoding = DeclaredEncoding(bytes);
    if (IsUnicodeName(encoding))
        return m_pDocument->setContent(bytes);
    // Other encodings are decoded here: the XML parser knows only the Unicode ones.
    const qDizid::CTextCodec* codec = qDizid::CTextCodec::CodecForName(encoding);
    return codec != nullptr && m_pDocument->setContent(codec->ToUnicode(bytes));
}

bool CXMLManager::SaveXML(const QString& path) const
{
    const QDomDocument empty;
    const QDomDocument& document = m_pDocument ? *m_pDocument : empty;
    QByteArray encoding = DocumentEncoding(document);
    if (encoding.isEmpty())
        encoding = kDefaultSaveEncoding;
    const qDizid::CTextCodec* codec = qDizid::CTextCodec::CodecForName(encoding);
    if (codec == nullptr)
    {
        DIZID_LOG_ERR("[CXMLManager::SaveXML]Unknown encoding %s for %s", encoding.constData(),
                      QFile::encodeName(path).constData());
        return false;
    }
    const QByteArray bytes = codec->FromUnicode(Serialize(document));
    // Unbuffered, so that a short write (disk full, size limit) shows in the count.
    QSaveFile file(path);
    // Settings files name devices and the operator's choices: readable by the operator only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit())
    {
        DIZID_LOG_ERR("[CXMLManager::SaveXML]Cannot write %s: %s", QFile::encodeName(path).constData(),
                      file.errorString().toUtf8().constData());
        file.cancelWriting();
        return false;
    }
    return true;
}
