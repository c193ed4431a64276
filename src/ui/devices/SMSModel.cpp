#include "ui/devices/SMSModel.h"

#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QTreeView>

#include <algorithm>

SMSModel::SMSModel(QTreeView* parent) : QStandardItemModel(0, 3, parent)
{
    setHeaderData(0, Qt::Horizontal, tr("Nick Name"));
    setHeaderData(1, Qt::Horizontal, tr("IP"));
    setHeaderData(2, Qt::Horizontal, tr("Security"));
    for (int column = 0; column < 3; ++column)
        setHeaderData(column, Qt::Horizontal, 0x81, Qt::TextAlignmentRole);
    std::vector<SMSHandle> servers;
    Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->GetAllSMSs(servers);
    for (const SMSHandle& server : servers)
        AddSMS(server);
}

SMSModel::~SMSModel()
{
    UnregisterWithAll();
}

void SMSModel::FillRow(int row, const SMSHandle& server)
{
    try
    {
        const Dizid::tagSMSData data = server->GetData();
        const QString address = qDizid::ConvertToUnicode(data.Address, false);
        auto* name = new QStandardItem(qDizid::ConvertToUnicode(data.Name, false));
        name->setData(data.LSH, kLSHRole);
        name->setEditable(false);
        auto* ip = new QStandardItem(address);
        ip->setData(qDizid::ParseIp4(address) ? qDizid::IPToFullString(address) : address, kSortRole);
        ip->setEditable(false);
        auto* security = new QStandardItem(SecurityText(data, server->GetLinkState()));
        security->setEditable(false);
        setItem(row, 0, name);
        setItem(row, 1, ip);
        setItem(row, 2, security);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

QString SMSModel::SecurityText(const Dizid::tagSMSData& data, Dizid::CSMS::LinkState state, bool lined)
{
    const QString plain = data.PlainRtsp != 0 ? tr("allowed by the installer") : tr("refused");
    switch (state)
    {
    case Dizid::CSMS::LinkTls:
    {
        QString shown =
            QString::fromStdString(Dizid::CSMS::ShownFingerprint(Dizid::GetText(data.CertFingerprint)));
        // Eleven pairs a line: the hex has no place a label could break it.
        for (int at = lined ? 0 : shown.size(); at < shown.size(); at += 34)
            shown.insert(at, QLatin1Char('\n'));
        return tr("TLS, certificate SHA-256 %1").arg(shown);
    }
    case Dizid::CSMS::LinkCertificateChanged:
        return tr("Refused: the server's certificate is not the registered one. Modify the server to accept "
                  "it.");
    case Dizid::CSMS::LinkUnreachable:
        return tr("Certificate not read: the server could not be reached. Modify the server to read it. "
                  "Plain "
                  "RTSP: %1.")
            .arg(plain);
    case Dizid::CSMS::LinkNotPinned:
        // A server kept without a pin (registered plain, or before certificates were pinned):
        // what it speaks now is not known until it is read again.
        return tr("No certificate pinned: the device password would travel in clear (%1). Modify the server "
                  "to read its certificate.")
            .arg(plain);
    default:
        return tr("Plain RTSP only: the device password would travel in clear (%1).").arg(plain);
    }
}

void SMSModel::Update()
{
    // Told on whichever thread a stream found it: the rows follow on the UI thread.
    QMetaObject::invokeMethod(this, &SMSModel::RefreshRows, Qt::QueuedConnection);
}

void SMSModel::RefreshRows()
{
    for (size_t row = 0; row < m_servers.size(); ++row)
        FillRow(static_cast<int>(row), m_servers[row]);
}

void SMSModel::AddSMS(const SMSHandle& server)
{
    if (server.Empty() || std::find(m_servers.begin(), m_servers.end(), server) != m_servers.end())
        return;
    RegisterWith(server.GetLink());
    m_servers.push_back(server);
    const int row = rowCount();
    insertRow(row);
    FillRow(row, server);
}

bool SMSModel::ModifySMS(const SMSHandle& server)
{
    for (size_t row = 0; row < m_servers.size(); ++row)
    {
        if (m_servers[row] == server)
        {
            FillRow(static_cast<int>(row), server);
            return true;
        }
    }
    return false;
}

bool SMSModel::RemoveSMS(int row)
{
    if (row < 0 || row >= static_cast<int>(m_servers.size()))
        return false;
    SMSHandle server = m_servers[static_cast<size_t>(row)];
    if (!server.Empty())
        UnregisterWith(server.GetLink());
    // A server the database kept stays listed: it would be back at the next start.
    if (!Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->Delete(server))
    {
        if (!server.Empty())
            RegisterWith(server.GetLink());
        return false;
    }
    m_servers.erase(m_servers.begin() + row);
    return removeRows(row, 1);
}

SMSModel::SMSHandle SMSModel::GetSMS(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_servers.size()))
        return SMSHandle();
    return m_servers[static_cast<size_t>(row)];
}
