// Reads a simulator profile (XML) into a tagSiteProfile.
//
// <site>
//   <ipServer address="127.0.0.1" port="7071"/>
//   <streamMediaServer name="sms1" address="127.0.0.1" controlPort="11119" rtspPort="554"
//                      poolLower="30000" poolUpper="30400"/>
//   <device name="dvr1" type="DVR" serial="..." address="127.0.0.2" port="8000" analog="4"
//           model="recorder" ...>
//     <user name="admin" password="..."/>   (also level="0-2" rights="13,17")
//     <disk capacityMB="1000000" freeMB="250000"/>
//     <recording slotSeconds="1800" days="30" continuous="60" motion="20" alarm="10"/>
//     <alarm kind="motion" channel="1" everyMs="5000" startMs="1000"/>
//   </device>
// </site>
//
// A device's model names the folder of its capability documents beside the profile file
// (CModelDocuments); the documents of each model are read once, with the profile.
//
// Every error names the file and the line: "site.xml:12: device 'dvr1': ...".
#pragma once

#include "Profile.h"

#include <string>

namespace DevSim
{
class CProfileLoader
{
public:
    // False with a message when the file cannot be read or holds an error.
    static bool LoadFile(const std::string& path, tagSiteProfile& site, std::string& error);
    // The same for text in memory; name stands for the file in messages and its folder holds the
    // models' folders.
    static bool LoadText(const std::string& text, const std::string& name, tagSiteProfile& site,
                         std::string& error);
};
} // namespace DevSim
