#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

const char s_szPasswordColumn[] = "TInfo_Device.UserPwd";

void ReadDevice(const CSQLite3Recordset& row, tagDeviceData& device)
{
    device.LSH = ReadKey(row, 0);
    ReadText(row, 1, device.Name);
    ReadText(row, 2, device.Address);
    ReadText(row, 3, device.UserName);
    SetText(device.UserPwd, CBaseProcess::DecryptRowSecret(row.GetString(4), s_szPasswordColumn, device.LSH));
    device.Port = static_cast<uint16_t>(row.GetInt(5));
    ReadText(row, 6, device.Identifier);
    ReadText(row, 7, device.IPServerAddr);
    ReadText(row, 8, device.MulticastAddr);
    device.LoginType = Dizid::LoginType::Type(row.GetInt(9));
    device.InputChanNum = row.GetInt(10);
    device.InputIpChanNum = row.GetInt(11);
    device.RealChanNum = row.GetInt(12);
    device.RealIpChanNum = row.GetInt(13);
    device.ZeroChanNum = row.GetInt(14);
    device.StarChanNo = ReadKey(row, 15);
    device.DVRType = row.GetInt(16);
    ReadText(row, 17, device.IDForLoginIPServer);
    device.ServerPort = static_cast<uint16_t>(row.GetInt(18));
}

// All but the password, which is stored bound to the row once its key is known.
void BindDevice(CSqlStatement& statement, const tagDeviceData& device)
{
    statement.Text(GetText(device.Name))
        .Text(GetText(device.Address))
        .Text(GetText(device.UserName))
        .Int(device.Port)
        .Text(GetText(device.Identifier))
        .Text(GetText(device.IPServerAddr))
        .Text(GetText(device.MulticastAddr))
        .Int(device.LoginType)
        .Int(device.InputChanNum)
        .Int(device.InputIpChanNum)
        .Int(device.RealChanNum)
        .Int(device.RealIpChanNum)
        .Int(device.ZeroChanNum)
        .Key(device.StarChanNo)
        .Int(device.DVRType)
        .Text(GetText(device.IDForLoginIPServer))
        .Int(device.ServerPort);
}

} // namespace

bool CDeviceDataProcess::SelectAll(std::vector<tagDeviceData>& devices)
{
    devices.clear();
    CBaseProcess::BindOlderRowSecretsOnce();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_Device;"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagDeviceData device;
                                    ReadDevice(row, device);
                                    devices.push_back(device);
                                });
}

bool CDeviceDataProcess::SelectByLSH(tagDeviceData& device, uint32_t lsh)
{
    CBaseProcess::BindOlderRowSecretsOnce();
    bool found =
        CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TInfo_Device WHERE (LSH = ?);").Key(lsh),
                                  [&](const CSQLite3Recordset& row) { ReadDevice(row, device); });
    if (!found)
    {
        memset(static_cast<void*>(&device), 0, sizeof(device));
    }
    return found;
}

bool CDeviceDataProcess::SelectLSHByAddressPort(uint32_t& lsh, const std::string& address, uint16_t port)
{
    lsh = INVALID_LSH;
    CSqlStatement query("SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ?);");
    return CBaseProcess::SelectFirst(query.Text(address).Int(port),
                                     [&](const CSQLite3Recordset& row) { lsh = ReadKey(row, 0); });
}

bool CDeviceDataProcess::IsNameExistWithoutLSH(const std::string& name, uint32_t lsh)
{
    return CBaseProcess::HasRow(
        CSqlStatement("SELECT LSH FROM TInfo_Device WHERE (Name = ? AND LSH != ?);").Text(name).Key(lsh));
}

bool CDeviceDataProcess::IsAddressPortExistWithoutLSH(const std::string& address, uint16_t port, uint32_t lsh)
{
    return CBaseProcess::HasRow(
        CSqlStatement("SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ? AND LSH != ?);")
            .Text(address)
            .Int(port)
            .Key(lsh));
}

bool CDeviceDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, uint32_t lsh)
{
    return CBaseProcess::HasRow(
        CSqlStatement("SELECT LSH FROM TInfo_Device WHERE (Identifier = ? AND LSH != ?);")
            .Text(identifier)
            .Key(lsh));
}

bool CDeviceDataProcess::InsertInto(tagDeviceData& device)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_Device (Name, Address, UserName, Port, Identifier, IPServerAddr, "
        "MulticastAddr, "
        "LoginType, InputChanNum, InputIpChanNum, RealChanNum, RealIpChanNum, ZeroChanNum, StarChanNo, "
        "DVRType, "
        "IDForLoginIPServer, ServerPort) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    BindDevice(statement, device);
    return CBaseProcess::InsertWithSecret(statement, GetText(device.UserPwd), s_szPasswordColumn, device.LSH);
}

bool CDeviceDataProcess::Update(const tagDeviceData& device)
{
    CSqlStatement statement(
        "UPDATE TInfo_Device SET Name = ?, Address = ?, UserName = ?, Port = ?, Identifier = ?, "
        "IPServerAddr = ?, MulticastAddr = ?, LoginType = ?, InputChanNum = ?, InputIpChanNum = ?, "
        "RealChanNum = ?, RealIpChanNum = ?, ZeroChanNum = ?, StarChanNo = ?, DVRType = ?, "
        "IDForLoginIPServer = ?,  ServerPort = ? WHERE (LSH = ?);");
    BindDevice(statement, device);
    return CBaseProcess::UpdateWithSecret(statement.Key(device.LSH), GetText(device.UserPwd),
                                          s_szPasswordColumn, device.LSH);
}

bool CDeviceDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Device WHERE (LSH = ?);").Key(lsh));
}

bool CDeviceDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Device;"));
}

} // namespace Dizid
