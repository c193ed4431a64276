// The words of the RAID dialogs: the texts shown for the codes of the device's RAID records
// (disk roles and states, array and virtual disk states, levels, interfaces, background
// tasks) and the user text of the device SDK's last error.  Every RAID dialog derives from it
// second; it holds nothing.  Every text function returns a new string and cannot fail: a value
// outside its table gives the table's text for "other".  It also holds the right to configure the
// device, which each dialog asks again at the change itself (its Confirm), not only when it
// opens: the right may be taken away while a dialog is open.  UI thread only.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

class QWidget;

#include <functional>
#include <vector>

class CRaidConfig
{
public:
    // The order in which every list of levels shows them, by level code.
    static const std::vector<int>& LevelOrder();

    static QString GetPhysicalDiskTypeStr(int type);
    static QString GetPhysicalDiskStatus(int status);
    static QString GetArrayStatusStr(int status);
    static QString GetVirtualDiskStatusStr(int status);
    // The name of one level code; any other code reads "RAID0".
    static QString GetArrayTypeStr(int code);
    // The levels of a bit set (bit code - 1), each followed by two blanks but a last RAID60.
    static QString GetRaidTypeStr(int bits);
    // The levels named in a list of codes, each followed by two blanks.
    static QString GetRaidTypeStrByAbility(std::vector<int> codes);
    static QString GetInterfaceTypeStr(int bits);
    // The role of entry `index`: -1 a general disk in an array (or a negative index), 0 a
    // free disk, 1 global spare, 2 array spare, 3 RAID disk.  index must be below 16.
    static int GetPhysicalDiskType(const tagDEZ_PHY_DISK_LIST& list, int index);
    static QString GetProcessBgaInfoStr(const tagDEZ_BGA_INFO& task);
    // "Error code is n." and the catalogue's text for an SDK error number.
    static QString GetDudizavuErrorInfo(unsigned int code);
    // Asks before a virtual disk's data is lost; true for Confirm.
    static bool ConfirmVirtualDiskDeletion(QWidget* parent);

    // Whether the current user may configure the device, asked at each change (none set: refused).
    void SetDeviceRight(std::function<bool()> mayConfigure) { m_mayConfigure = std::move(mayConfigure); }

protected:
    // The right now.
    bool HasDeviceRight() const { return m_mayConfigure && m_mayConfigure(); }
    // The right now; without it the user is told ("No remote config privilege.", with an event).
    bool MayChangeDevice(QWidget* dialog) const;

private:
    std::function<bool()> m_mayConfigure;
};
