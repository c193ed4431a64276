#include "ui/BusinessRelated/DragPayload.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace
{

const int s_nPopupGap = 3;

int ReadValue(const QByteArray& in, int offset)
{
    uint32_t value = 0;
    for (int k = 3; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(in[offset + k]);
    return static_cast<int>(value);
}

void DeleteThumbnails(const Dizid::CHandle<Dizid::CDevice>& device, bool refresh)
{
    try
    {
        if (device.Empty())
            return;
        if (refresh)
            device->RefreshDevice();
        Dizid::CChanelPicture::DeleteDir(device->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

} // namespace

void ConvertIntToArray(int first, int second, QByteArray& out)
{
    out.clear();
    for (int value : {first, second})
        if (value >= 0)
            ConvertIntToArray(value, out);
}

void ConvertArrayToInt(QByteArray& in, int& first, int& second)
{
    first = -1;
    second = -1;
    if (in.size() >= 4)
        first = ReadValue(in, 0);
    if (in.size() >= 8)
        second = ReadValue(in, 4);
}

void ConvertIntToArray(int value, QByteArray& out)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        out.append(static_cast<char>((bits >> (8 * k)) & 0xff));
}

void ConvertArrayToInt(QByteArray& in, int& value)
{
    if (in.size() == 4)
        value = ReadValue(in, 0);
}

void MoveWndAtSuitedPos(QWidget* anchor, QWidget* popup)
{
    if (!popup || !anchor)
        return;
    QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const int screenRight = screen ? screen->geometry().width() - 1 : 0;
    const int room = screenRight - anchor->x() - (anchor->width() - 1);
    int x = anchor->x() - (popup->width() - 1) - s_nPopupGap;
    if (room >= popup->width() - 1 + s_nPopupGap)
        x = anchor->x() + anchor->width() - 1 + s_nPopupGap;
    popup->move(x, anchor->y());
}

void ClearAllChannelsPics()
{
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const auto& device : devices)
        DeleteThumbnails(device, false);
}

void ClearDeviceChannelPics(Dizid::CHandle<Dizid::CDevice> device)
{
    DeleteThumbnails(device, true);
}

void ClearDeviceChannelPics(int index)
{
    if (index < 0)
        return;
    DeleteThumbnails(
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->GetDevice(static_cast<unsigned>(index)), true);
}
