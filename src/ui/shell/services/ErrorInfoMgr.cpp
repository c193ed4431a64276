#include "ui/shell/services/ErrorInfoMgr.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Vudove/Vudove.h"

#include <QHash>
#include <QObject>

#include <cstdint>

namespace
{
enum class ETable : uint32_t
{
    Database,
    InfoModel,
    Playback,
    Preview,
    Email,
    Ui,
    DeviceSdk,
    DeviceFile,
    StreamServer,
    RecordStore,
};

struct tagErrorText
{
    ETable table;
    uint32_t number;
    const char* text;
};

// The one table of every text the catalogue knows, by table and number.  A number a table does
// not list has no text.  Local recording store numbers are negative and stand here in the
// unsigned form in which they arrive.
const tagErrorText kErrorTexts[] = {
    // Database: 4
    {ETable::Database, 65537u, QT_TRANSLATE_NOOP("QObject", "Database logic exceptions!")},
    {ETable::Database, 65538u, QT_TRANSLATE_NOOP("QObject", "Import the databse field!")},
    {ETable::Database, 65539u, QT_TRANSLATE_NOOP("QObject", "Compare databses field!")},
    {ETable::Database, 65540u, QT_TRANSLATE_NOOP("QObject", "Query the database field!")},
    // InfoModel: 68, and 4 of our own
    {ETable::InfoModel, 65793u, QT_TRANSLATE_NOOP("QObject", "Device not logged in.")},
    {ETable::InfoModel, 65794u, QT_TRANSLATE_NOOP("QObject", "DNS of Device failure.")},
    {ETable::InfoModel, 65795u, QT_TRANSLATE_NOOP("QObject", "Login the Device failed.")},
    {ETable::InfoModel, 65796u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Device.")},
    {ETable::InfoModel, 65797u,
     QT_TRANSLATE_NOOP(
         "QObject",
         "Device name can not be repeated, or Device address and port number can not be repeated.")},
    {ETable::InfoModel, 65798u,
     QT_TRANSLATE_NOOP("QObject",
                       "Device name can not be repeated, or Device identifier can not be repeated.")},
    {ETable::InfoModel, 65799u, QT_TRANSLATE_NOOP("QObject", "Channel index out of range.")},
    {ETable::InfoModel, 65800u, QT_TRANSLATE_NOOP("QObject", "Device index out of range.")},
    {ETable::InfoModel, 65802u, QT_TRANSLATE_NOOP("QObject", "The device is not encoding equipment.")},
    {ETable::InfoModel, 65803u, QT_TRANSLATE_NOOP("QObject", "The device already exists.")},
    // Our own: a device change that could not be stored, so nothing changed.
    {ETable::InfoModel, 65804u,
     QT_TRANSLATE_NOOP("QObject", "The password cannot be stored: the key file beside the database is "
                                  "unusable (see the log). Nothing was changed.")},
    {ETable::InfoModel, 65805u,
     QT_TRANSLATE_NOOP("QObject", "The change could not be stored in the database. Nothing was changed.")},
    {ETable::InfoModel, 65806u,
     QT_TRANSLATE_NOOP("QObject",
                       "Another device answers at this address (its certificate, serial number or "
                       "type is not the registered one). If it replaced the device, accept it under "
                       "Modify.")},
    {ETable::InfoModel, 65807u,
     QT_TRANSLATE_NOOP("QObject", "The device's certificate could not be stored in the database: it was not "
                                  "logged in.")},
    {ETable::InfoModel, 66049u, QT_TRANSLATE_NOOP("QObject", "Invalid input name of Channel.")},
    {ETable::InfoModel, 66050u, QT_TRANSLATE_NOOP("QObject", "Invalid PTZ Speed.")},
    {ETable::InfoModel, 66051u, QT_TRANSLATE_NOOP("QObject", "Preset index out of range.")},
    {ETable::InfoModel, 66305u, QT_TRANSLATE_NOOP("QObject", "Channel is empty.")},
    {ETable::InfoModel, 66306u, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {ETable::InfoModel, 131329u, QT_TRANSLATE_NOOP("QObject", "Channel does not exist.")},
    {ETable::InfoModel, 131330u, QT_TRANSLATE_NOOP("QObject", "Camera exist.")},
    {ETable::InfoModel, 131331u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Group.")},
    {ETable::InfoModel, 131332u, QT_TRANSLATE_NOOP("QObject", "Group index can not same.")},
    {ETable::InfoModel, 131333u, QT_TRANSLATE_NOOP("QObject", "Camera index out of range.")},
    {ETable::InfoModel, 131585u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of camera.")},
    {ETable::InfoModel, 196865u, QT_TRANSLATE_NOOP("QObject", "Decoder not logged in.")},
    {ETable::InfoModel, 196866u, QT_TRANSLATE_NOOP("QObject", "DNS of Decoder failure.")},
    {ETable::InfoModel, 196867u, QT_TRANSLATE_NOOP("QObject", "Login the Decoder failed.")},
    {ETable::InfoModel, 196868u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Decoder.")},
    {ETable::InfoModel, 196869u,
     QT_TRANSLATE_NOOP(
         "QObject",
         "Decoder name can not be repeated, or Decoder address and port number can not be repeated.")},
    {ETable::InfoModel, 196870u,
     QT_TRANSLATE_NOOP("QObject",
                       "Decoder name can not be repeated, or Decoder identifier can not be repeated.")},
    {ETable::InfoModel, 196871u, QT_TRANSLATE_NOOP("QObject", "Decoder channel index out of range.")},
    {ETable::InfoModel, 196872u, QT_TRANSLATE_NOOP("QObject", "Decoder output index out of range.")},
    {ETable::InfoModel, 196873u, QT_TRANSLATE_NOOP("QObject", "Decoder index out of range.")},
    {ETable::InfoModel, 196875u, QT_TRANSLATE_NOOP("QObject", "The device is not decoder.")},
    {ETable::InfoModel, 196876u, QT_TRANSLATE_NOOP("QObject", "The decoder already exists.")},
    {ETable::InfoModel, 197121u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of decoder output.")},
    {ETable::InfoModel, 197122u, QT_TRANSLATE_NOOP("QObject", "Obtain resolution failure.")},
    {ETable::InfoModel, 262401u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of emap.")},
    {ETable::InfoModel, 262657u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of hot spot.")},
    {ETable::InfoModel, 327937u, QT_TRANSLATE_NOOP("QObject", "NVR not logged in.")},
    {ETable::InfoModel, 327938u, QT_TRANSLATE_NOOP("QObject", "DNS of NVR failure.")},
    {ETable::InfoModel, 327939u, QT_TRANSLATE_NOOP("QObject", "Login the NVR failed.")},
    {ETable::InfoModel, 327940u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of NVR.")},
    {ETable::InfoModel, 327941u,
     QT_TRANSLATE_NOOP("QObject",
                       "NVR name can not be repeated, or NVR address and port number can not be repeated.")},
    {ETable::InfoModel, 327942u,
     QT_TRANSLATE_NOOP("QObject", "NVR name can not be repeated, or NVR identifier can not be repeated.")},
    {ETable::InfoModel, 327943u, QT_TRANSLATE_NOOP("QObject", "NVR index out of range.")},
    {ETable::InfoModel, 327945u, QT_TRANSLATE_NOOP("QObject", "The device is not NVR.")},
    {ETable::InfoModel, 327946u, QT_TRANSLATE_NOOP("QObject", "The NVR already exists.")},
    // Our own: an NVR change that could not be stored, so nothing changed.
    {ETable::InfoModel, 327947u,
     QT_TRANSLATE_NOOP("QObject", "The password cannot be stored: the key file beside the database is "
                                  "unusable (see the log). Nothing was changed.")},
    {ETable::InfoModel, 327948u,
     QT_TRANSLATE_NOOP("QObject", "The change could not be stored in the database. Nothing was changed.")},
    {ETable::InfoModel, 327949u,
     QT_TRANSLATE_NOOP("QObject",
                       "Another NVR answers at this address (its certificate or serial number is not "
                       "the registered one). If it replaced the NVR, accept it under Modify.")},
    {ETable::InfoModel, 327950u,
     QT_TRANSLATE_NOOP("QObject", "The NVR's certificate could not be stored in the database: it was not "
                                  "logged in.")},
    {ETable::InfoModel, 393473u,
     QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of stream media server.")},
    {ETable::InfoModel, 393474u,
     QT_TRANSLATE_NOOP("QObject", "Stream media server address and port number can not be repeated.")},
    // Our own: a server the database did not delete, so it stays.
    {ETable::InfoModel, 393475u,
     QT_TRANSLATE_NOOP("QObject", "The change could not be stored in the database. Nothing was changed.")},
    {ETable::InfoModel, 459009u, QT_TRANSLATE_NOOP("QObject", "Invalid setting in the SMTP server address.")},
    {ETable::InfoModel, 459010u, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server login user name.")},
    {ETable::InfoModel, 459011u, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server password.")},
    {ETable::InfoModel, 459012u, QT_TRANSLATE_NOOP("QObject", "Invalid email to address.")},
    {ETable::InfoModel, 459013u, QT_TRANSLATE_NOOP("QObject", "Invalid email from address.")},
    {ETable::InfoModel, 459265u, QT_TRANSLATE_NOOP("QObject", "Invalid video file path.")},
    {ETable::InfoModel, 459266u, QT_TRANSLATE_NOOP("QObject", "Invalid snapshot file path.")},
    {ETable::InfoModel, 459267u, QT_TRANSLATE_NOOP("QObject", "Invalid remote configuration file path.")},
    {ETable::InfoModel, 459268u, QT_TRANSLATE_NOOP("QObject", "Invalid motion detection sound file path.")},
    {ETable::InfoModel, 459269u,
     QT_TRANSLATE_NOOP("QObject", "Invalid video abnormal alarm sound file path.")},
    {ETable::InfoModel, 459270u, QT_TRANSLATE_NOOP("QObject", "Invalid alarm input alarm sound file path.")},
    {ETable::InfoModel, 459271u,
     QT_TRANSLATE_NOOP("QObject", "Invalid device abnormal alarm sound file path.")},
    {ETable::InfoModel, 524545u, QT_TRANSLATE_NOOP("QObject", "Invalid user name.")},
    {ETable::InfoModel, 524546u, QT_TRANSLATE_NOOP("QObject", "Invalid password.")},
    {ETable::InfoModel, 524547u, QT_TRANSLATE_NOOP("QObject", "Invalid input user permission.")},
    {ETable::InfoModel, 524548u, QT_TRANSLATE_NOOP("QObject", "Input user-level error.")},
    {ETable::InfoModel, 524549u, QT_TRANSLATE_NOOP("QObject", "Without the permission of the user-level.")},
    {ETable::InfoModel, 524550u, QT_TRANSLATE_NOOP("QObject", "The camera does not exist.")},
    {ETable::InfoModel, 524551u, QT_TRANSLATE_NOOP("QObject", "The device does not exist.")},
    {ETable::InfoModel, 590081u, QT_TRANSLATE_NOOP("QObject", "Delete the snapshot file failed!")},
    {ETable::InfoModel, 590082u, QT_TRANSLATE_NOOP("QObject", "Delete the download/clip file failed!")},
    // Playback: 26, and our own words for the two numbers the playback services report without
    // a text of the catalogue: a request refused in the state it came in, and a player never
    // given its camera (its start failed, for example with the device logged out).
    {ETable::Playback, 0u, QT_TRANSLATE_NOOP("QObject", "The request is not possible now.")},
    {ETable::Playback, 1u, QT_TRANSLATE_NOOP("QObject", "Need to stop playing.")},
    {ETable::Playback, 2u, QT_TRANSLATE_NOOP("QObject", "Camera not available.")},
    {ETable::Playback, 3u, QT_TRANSLATE_NOOP("QObject", "DVR files lookup failure.")},
    {ETable::Playback, 4u, QT_TRANSLATE_NOOP("QObject", "NVR files lookup failure.")},
    {ETable::Playback, 5u, QT_TRANSLATE_NOOP("QObject", "NAS files lookup failure.")},
    {ETable::Playback, 6u, QT_TRANSLATE_NOOP("QObject", "No play files.")},
    {ETable::Playback, 7u, QT_TRANSLATE_NOOP("QObject", "The player is not initialized.")},
    {ETable::Playback, 8u, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of play.")},
    {ETable::Playback, 9u,
     QT_TRANSLATE_NOOP("QObject", "The camera's playback has not started; start it again once its device is "
                                  "logged in.")},
    {ETable::Playback, 11u, QT_TRANSLATE_NOOP("QObject", "Did not start playing.")},
    {ETable::Playback, 12u, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {ETable::Playback, 13u, QT_TRANSLATE_NOOP("QObject", "Clip failure.")},
    {ETable::Playback, 14u, QT_TRANSLATE_NOOP("QObject", "Get stream failure.")},
    {ETable::Playback, 15u, QT_TRANSLATE_NOOP("QObject", "Download failure.")},
    {ETable::Playback, 16u, QT_TRANSLATE_NOOP("QObject", "Cannot find the file at this time.")},
    {ETable::Playback, 17u, QT_TRANSLATE_NOOP("QObject", "Open file failed.")},
    {ETable::Playback, 18u, QT_TRANSLATE_NOOP("QObject", "Init player failure.")},
    {ETable::Playback, 19u, QT_TRANSLATE_NOOP("QObject", "Camera disable or not exists.")},
    {ETable::Playback, 20u, QT_TRANSLATE_NOOP("QObject", "StreamParse no resource.")},
    {ETable::Playback, 21u, QT_TRANSLATE_NOOP("QObject", "Alarm Input dose not existed.")},
    {ETable::Playback, 22u, QT_TRANSLATE_NOOP("QObject", "The user to cancel the operation.")},
    {ETable::Playback, 23u, QT_TRANSLATE_NOOP("QObject", "Do not find the record label.")},
    {ETable::Playback, 24u, QT_TRANSLATE_NOOP("QObject", "Insert the record label failed.")},
    {ETable::Playback, 25u, QT_TRANSLATE_NOOP("QObject", "Get vudove resource failed.")},
    {ETable::Playback, 26u, QT_TRANSLATE_NOOP("QObject", "Smart files lookup failed.")},
    {ETable::Playback, 48u, QT_TRANSLATE_NOOP("QObject", "DVR device is offline.")},
    {ETable::Playback, 49u, QT_TRANSLATE_NOOP("QObject", "NVR device is offline.")},
    // Preview: 25
    {ETable::Preview, 1u, QT_TRANSLATE_NOOP("QObject", "Unknown error.")},
    {ETable::Preview, 2u, QT_TRANSLATE_NOOP("QObject", "Preview module is not inited.")},
    {ETable::Preview, 3u, QT_TRANSLATE_NOOP("QObject", "Stream has not been setted to preview module.")},
    {ETable::Preview, 4u, QT_TRANSLATE_NOOP("QObject", "The handle of the window is null.")},
    {ETable::Preview, 5u, QT_TRANSLATE_NOOP("QObject", "This window has been previewing.")},
    {ETable::Preview, 6u, QT_TRANSLATE_NOOP("QObject", "Channel or device is not exist.")},
    {ETable::Preview, 7u,
     QT_TRANSLATE_NOOP("QObject", "Device is not login or the logining operation is failed.")},
    {ETable::Preview, 8u, QT_TRANSLATE_NOOP("QObject", "The address of device is error.")},
    {ETable::Preview, 9u, QT_TRANSLATE_NOOP("QObject", "The head of stream data is error.")},
    {ETable::Preview, 10u, QT_TRANSLATE_NOOP("QObject", "Finding the parameterof stream media is failed.")},
    {ETable::Preview, 11u, QT_TRANSLATE_NOOP("QObject", "Preview is started by channel mode.")},
    {ETable::Preview, 12u, QT_TRANSLATE_NOOP("QObject", "Preview is started by stream mode.")},
    {ETable::Preview, 13u, QT_TRANSLATE_NOOP("QObject", "Getting data from media device is failed.")},
    {ETable::Preview, 14u, QT_TRANSLATE_NOOP("QObject", "The preview has not been started.")},
    {ETable::Preview, 16u, QT_TRANSLATE_NOOP("QObject", "The handle is error.")},
    {ETable::Preview, 17u, QT_TRANSLATE_NOOP("QObject", "The sound is playing.")},
    {ETable::Preview, 18u, QT_TRANSLATE_NOOP("QObject", "Starting play sound is failed.")},
    {ETable::Preview, 19u, QT_TRANSLATE_NOOP("QObject", "This stream has not been playing sound.")},
    {ETable::Preview, 20u, QT_TRANSLATE_NOOP("QObject", "Stopping playing sound failed.")},
    {ETable::Preview, 21u, QT_TRANSLATE_NOOP("QObject", "Record has been started.")},
    {ETable::Preview, 22u, QT_TRANSLATE_NOOP("QObject", "Record has not been started.")},
    {ETable::Preview, 23u, QT_TRANSLATE_NOOP("QObject", "This operation is not supported by stream media.")},
    {ETable::Preview, 24u, QT_TRANSLATE_NOOP("QObject", "The channel is unavailable.")},
    {ETable::Preview, 25u, QT_TRANSLATE_NOOP("QObject", "Do not get to the stream.")},
    {ETable::Preview, 33u, QT_TRANSLATE_NOOP("QObject", "Device does not have picture capability set.")},
    // Email: 3
    {ETable::Email, 1u, QT_TRANSLATE_NOOP("QObject", "Construct mail failed.")},
    {ETable::Email, 2u, QT_TRANSLATE_NOOP("QObject", "Add accessories failed.")},
    {ETable::Email, 3u, QT_TRANSLATE_NOOP("QObject", "Send email failed.")},
    // Ui: 4
    {ETable::Ui, 1u, QT_TRANSLATE_NOOP("QObject", "This name already exists.")},
    {ETable::Ui, 2u, QT_TRANSLATE_NOOP("QObject", "The space of hard drive is not enough.")},
    {ETable::Ui, 3u, QT_TRANSLATE_NOOP("QObject", "Get hard device information failed.")},
    {ETable::Ui, 1001u, QT_TRANSLATE_NOOP("QObject", "Can not get enable decode channel!")},
    // DeviceSdk: 104
    {ETable::DeviceSdk, 1u,
     QT_TRANSLATE_NOOP("QObject", "Username and password error. Please check the username or password.")},
    {ETable::DeviceSdk, 2u,
     QT_TRANSLATE_NOOP("QObject", "No privilege. The registered user has no permission to perform the "
                                  "current operation of the device.")},
    {ETable::DeviceSdk, 3u,
     QT_TRANSLATE_NOOP(
         "QObject",
         "SDK is uninitialized. Please call the DEZ_Init() interface before calling other interfaces.")},
    {ETable::DeviceSdk, 4u,
     QT_TRANSLATE_NOOP("QObject", "Channel number error. The device doesn't have corresponded channel, or "
                                  "this channel has been disabled.")},
    {ETable::DeviceSdk, 5u,
     QT_TRANSLATE_NOOP("QObject", "The number of clients connected to the device exceeds the maximum.")},
    {ETable::DeviceSdk, 6u, QT_TRANSLATE_NOOP("QObject", "Version not match between SDK and device.")},
    {ETable::DeviceSdk, 7u, QT_TRANSLATE_NOOP("QObject", "Failed to connect to the device.")},
    {ETable::DeviceSdk, 8u, QT_TRANSLATE_NOOP("QObject", "Failed to send data to the device.")},
    {ETable::DeviceSdk, 9u, QT_TRANSLATE_NOOP("QObject", "Failed to receive the data from the device.")},
    {ETable::DeviceSdk, 10u,
     QT_TRANSLATE_NOOP("QObject", "Due to a busy device or network, response to the request timeout.")},
    {ETable::DeviceSdk, 11u,
     QT_TRANSLATE_NOOP(
         "QObject",
         "The data transmitted is incorrect. The data send to equipment or received from the device error.")},
    {ETable::DeviceSdk, 12u, QT_TRANSLATE_NOOP("QObject", "The called order error.")},
    {ETable::DeviceSdk, 13u,
     QT_TRANSLATE_NOOP("QObject", "No privilege. The registered user has no permission to perform the "
                                  "current operation of the device.")},
    {ETable::DeviceSdk, 14u, QT_TRANSLATE_NOOP("QObject", "Device command time out.")},
    {ETable::DeviceSdk, 15u,
     QT_TRANSLATE_NOOP("QObject", "Serial port number error. When send data to the serial port, the "
                                  "specified serial port does not exist.")},
    {ETable::DeviceSdk, 16u, QT_TRANSLATE_NOOP("QObject", "Alarm port number error.")},
    {ETable::DeviceSdk, 17u, QT_TRANSLATE_NOOP("QObject", "Parameter error.")},
    {ETable::DeviceSdk, 18u, QT_TRANSLATE_NOOP("QObject", "Channel is in error status.")},
    {ETable::DeviceSdk, 19u, QT_TRANSLATE_NOOP("QObject", "There is no hard disk.")},
    {ETable::DeviceSdk, 20u,
     QT_TRANSLATE_NOOP("QObject", "HDD number error. The HDD number does not exist when format the HDD.")},
    {ETable::DeviceSdk, 21u, QT_TRANSLATE_NOOP("QObject", "Device hark disk is full.")},
    {ETable::DeviceSdk, 22u, QT_TRANSLATE_NOOP("QObject", "Device HDD error.")},
    {ETable::DeviceSdk, 23u, QT_TRANSLATE_NOOP("QObject", "Device doesn't support this function.")},
    {ETable::DeviceSdk, 24u, QT_TRANSLATE_NOOP("QObject", "Device is busy. Multi-decoder-dedicated.")},
    {ETable::DeviceSdk, 25u, QT_TRANSLATE_NOOP("QObject", "Failed to modify in the device.")},
    {ETable::DeviceSdk, 26u, QT_TRANSLATE_NOOP("QObject", "The password inputting format is not correct.")},
    {ETable::DeviceSdk, 27u,
     QT_TRANSLATE_NOOP("QObject", "Hard disk is formatting, operation cannot be done.")},
    {ETable::DeviceSdk, 28u,
     QT_TRANSLATE_NOOP("QObject", "Resources allocation error. Device's memory may be not enough.")},
    {ETable::DeviceSdk, 29u, QT_TRANSLATE_NOOP("QObject", "Device operation failed.")},
    {ETable::DeviceSdk, 30u,
     QT_TRANSLATE_NOOP("QObject", "The software failed to capture voice or open audio output while doing "
                                  "voice talk or voice broadcasting.")},
    {ETable::DeviceSdk, 31u,
     QT_TRANSLATE_NOOP("QObject", "Device is doing voice talk  with other client software.")},
    {ETable::DeviceSdk, 32u, QT_TRANSLATE_NOOP("QObject", "Time input is not correct.")},
    {ETable::DeviceSdk, 33u, QT_TRANSLATE_NOOP("QObject", "There is no appointed file when playback.")},
    {ETable::DeviceSdk, 34u, QT_TRANSLATE_NOOP("QObject", "Failed to create a file.")},
    {ETable::DeviceSdk, 35u, QT_TRANSLATE_NOOP("QObject", "Failed to open a file.")},
    {ETable::DeviceSdk, 36u, QT_TRANSLATE_NOOP("QObject", "The last operation is not finished.")},
    {ETable::DeviceSdk, 37u, QT_TRANSLATE_NOOP("QObject", "Failed to get the current play time.")},
    {ETable::DeviceSdk, 38u, QT_TRANSLATE_NOOP("QObject", "Failed to play.")},
    {ETable::DeviceSdk, 39u, QT_TRANSLATE_NOOP("QObject", "The file input format is not correct.")},
    {ETable::DeviceSdk, 40u, QT_TRANSLATE_NOOP("QObject", "The path is error.")},
    {ETable::DeviceSdk, 41u,
     QT_TRANSLATE_NOOP("QObject", "Resources allocation error. PC's memory may be not enough.")},
    {ETable::DeviceSdk, 42u,
     QT_TRANSLATE_NOOP(
         "QObject",
         "Sound card mode error. The audio play mode in use does not match the one in configuration.")},
    {ETable::DeviceSdk, 43u, QT_TRANSLATE_NOOP("QObject", "Buffer is not enough.")},
    {ETable::DeviceSdk, 44u, QT_TRANSLATE_NOOP("QObject", "Failed to establish socket.")},
    {ETable::DeviceSdk, 45u, QT_TRANSLATE_NOOP("QObject", "Failed to set socket.")},
    {ETable::DeviceSdk, 46u,
     QT_TRANSLATE_NOOP("QObject", "The number of registration connections or the number of  preview "
                                  "connections exceeds the maximum number of SDK supports.")},
    {ETable::DeviceSdk, 47u,
     QT_TRANSLATE_NOOP("QObject",
                       "The user does not exist. Registered User ID has written off or not available.")},
    {ETable::DeviceSdk, 48u,
     QT_TRANSLATE_NOOP("QObject", "Failed to write on the device's flash during upgrade.")},
    {ETable::DeviceSdk, 49u, QT_TRANSLATE_NOOP("QObject", "Failed to upgrade device.")},
    {ETable::DeviceSdk, 50u, QT_TRANSLATE_NOOP("QObject", "The decode card is initialed.")},
    {ETable::DeviceSdk, 52u,
     QT_TRANSLATE_NOOP("QObject", "The number of login users has reached the maximum number.")},
    {ETable::DeviceSdk, 53u, QT_TRANSLATE_NOOP("QObject", "Failed to get the local PC's IP or MAC.")},
    {ETable::DeviceSdk, 54u, QT_TRANSLATE_NOOP("QObject", "The channel of the device did not start coding.")},
    {ETable::DeviceSdk, 55u, QT_TRANSLATE_NOOP("QObject", "IP address does not match.")},
    {ETable::DeviceSdk, 56u, QT_TRANSLATE_NOOP("QObject", "MAC address does not match.")},
    {ETable::DeviceSdk, 57u,
     QT_TRANSLATE_NOOP(
         "QObject",
         "Language mismatch. Language of the firmware does not match the language of the device.")},
    {ETable::DeviceSdk, 58u,
     QT_TRANSLATE_NOOP("QObject", "The number of play channel has reached the maximum number.")},
    {ETable::DeviceSdk, 59u, QT_TRANSLATE_NOOP("QObject", "There is no enough space to backup file.")},
    {ETable::DeviceSdk, 60u, QT_TRANSLATE_NOOP("QObject", "There is no backup device.")},
    {ETable::DeviceSdk, 61u, QT_TRANSLATE_NOOP("QObject", "The bits of picture does not match.")},
    {ETable::DeviceSdk, 62u, QT_TRANSLATE_NOOP("QObject", "The dimension is over 128*256.")},
    {ETable::DeviceSdk, 63u, QT_TRANSLATE_NOOP("QObject", "The size of picture is over 100K.")},
    {ETable::DeviceSdk, 64u,
     QT_TRANSLATE_NOOP("QObject", "Failed to load to the current directory Player SDK.")},
    {ETable::DeviceSdk, 66u, QT_TRANSLATE_NOOP("QObject", "Failed to load Nuvex.")},
    {ETable::DeviceSdk, 69u,
     QT_TRANSLATE_NOOP("QObject", "Sound card is used exclusively by other application.")},
    {ETable::DeviceSdk, 70u, QT_TRANSLATE_NOOP("QObject", "Failed to join the multicast group.")},
    {ETable::DeviceSdk, 71u, QT_TRANSLATE_NOOP("QObject", "Failed to create log file.")},
    {ETable::DeviceSdk, 72u, QT_TRANSLATE_NOOP("QObject", "Failed to bind socket.")},
    {ETable::DeviceSdk, 73u, QT_TRANSLATE_NOOP("QObject", "Socket is closed.")},
    {ETable::DeviceSdk, 74u, QT_TRANSLATE_NOOP("QObject", "The user ID is operating.")},
    {ETable::DeviceSdk, 75u, QT_TRANSLATE_NOOP("QObject", "Failed to listen.")},
    {ETable::DeviceSdk, 76u, QT_TRANSLATE_NOOP("QObject", "SDK program exception.")},
    {ETable::DeviceSdk, 77u, QT_TRANSLATE_NOOP("QObject", "Write file failed.")},
    {ETable::DeviceSdk, 78u, QT_TRANSLATE_NOOP("QObject", "Formating read-only HDD is forbidden.")},
    {ETable::DeviceSdk, 79u,
     QT_TRANSLATE_NOOP(
         "QObject", "There exist a user with the same name as in the remote user configuration structures.")},
    {ETable::DeviceSdk, 80u,
     QT_TRANSLATE_NOOP("QObject", "Device model does not match when importing parameters.")},
    {ETable::DeviceSdk, 81u,
     QT_TRANSLATE_NOOP("QObject", "The language does not match when importing parameters.")},
    {ETable::DeviceSdk, 82u,
     QT_TRANSLATE_NOOP("QObject", "The software version does not match when importing parameter.")},
    {ETable::DeviceSdk, 83u, QT_TRANSLATE_NOOP("QObject", "IP channel isn't online when previewing.")},
    {ETable::DeviceSdk, 87u,
     QT_TRANSLATE_NOOP("QObject", "This record file insert the record label to limit.")},
    {ETable::DeviceSdk, 200u, QT_TRANSLATE_NOOP("QObject", "Existing name.")},
    {ETable::DeviceSdk, 201u, QT_TRANSLATE_NOOP("QObject", "Number of arrays has reached its limit.")},
    {ETable::DeviceSdk, 202u, QT_TRANSLATE_NOOP("QObject", "Number of virtual disks has reached its limit.")},
    {ETable::DeviceSdk, 203u, QT_TRANSLATE_NOOP("QObject", "Virtual disk slot is full.")},
    {ETable::DeviceSdk, 204u,
     QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is with error status.")},
    {ETable::DeviceSdk, 205u,
     QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is specified as spare drive.")},
    {ETable::DeviceSdk, 206u,
     QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is not idle.")},
    {ETable::DeviceSdk, 207u,
     QT_TRANSLATE_NOOP("QObject", "Unable to migrate from the current array type to the new array type.")},
    {ETable::DeviceSdk, 208u, QT_TRANSLATE_NOOP("QObject", "The migration operation has been paused.")},
    {ETable::DeviceSdk, 209u, QT_TRANSLATE_NOOP("QObject", "The migration operation has been canceled.")},
    {ETable::DeviceSdk, 210u,
     QT_TRANSLATE_NOOP("QObject",
                       "Operation failed! Please delete the virtual disk existed in the array first.")},
    {ETable::DeviceSdk, 211u,
     QT_TRANSLATE_NOOP("QObject", "Target physical disk is part of the virtual disk and is functional.")},
    {ETable::DeviceSdk, 212u,
     QT_TRANSLATE_NOOP("QObject", "Specified physical disk is assigned to a virtual disk.")},
    {ETable::DeviceSdk, 213u,
     QT_TRANSLATE_NOOP("QObject", "Number of physical disks doesn't fit the specified RAID level.")},
    {ETable::DeviceSdk, 214u, QT_TRANSLATE_NOOP("QObject", "Specified virtual disk is functional.")},
    {ETable::DeviceSdk, 215u, QT_TRANSLATE_NOOP("QObject", "BGA is running.")},
    {ETable::DeviceSdk, 216u, QT_TRANSLATE_NOOP("QObject", "Can not create virtual disk with ATAPI drive.")},
    {ETable::DeviceSdk, 217u, QT_TRANSLATE_NOOP("QObject", "Migration is not necessary.")},
    {ETable::DeviceSdk, 218u, QT_TRANSLATE_NOOP("QObject", "Physical disks are not of the same type.")},
    {ETable::DeviceSdk, 219u, QT_TRANSLATE_NOOP("QObject", "No virtual disk exist on the specified array.")},
    {ETable::DeviceSdk, 220u,
     QT_TRANSLATE_NOOP("QObject", "Disk space is too small to be assigned as spare drive.")},
    {ETable::DeviceSdk, 221u,
     QT_TRANSLATE_NOOP("QObject", "Disk is already assigned as a spare drive for an array.")},
    {ETable::DeviceSdk, 222u, QT_TRANSLATE_NOOP("QObject", "Disk is missing from an array.")},
    {ETable::DeviceSdk, 401u, QT_TRANSLATE_NOOP("QObject", "Not enough permissions.")},
    // Not in the devices' own list, but the device SDK reports it for a device that an IP
    // server does not know, so it needs a sentence of its own.
    {ETable::DeviceSdk, 150u,
     QT_TRANSLATE_NOOP("QObject", "The IP server knows no device by that name or serial number.")},
    // A device that locks an account after failed log-ins: the client stops trying with it.
    {ETable::DeviceSdk, 153u,
     QT_TRANSLATE_NOOP("QObject", "The device locked the account after failed log-ins.")},
    // A device showing another certificate than its pinned one is refused before anything is sent.
    {ETable::DeviceSdk, 91u,
     QT_TRANSLATE_NOOP("QObject", "The device showed another certificate than the one registered for it.")},
    // A frame of the link to the device that failed its integrity check: the link ends.
    {ETable::DeviceSdk, 92u,
     QT_TRANSLATE_NOOP("QObject", "The link's data failed its integrity check: it was altered on the way.")},
    // The devices' own backup refusals, in the words the backup dialogs give them, so that a
    // refusal reaching any other page reads the same.
    {ETable::DeviceSdk, 90u, QT_TRANSLATE_NOOP("QObject", "File backup in progress.")},
    {ETable::DeviceSdk, 503u, QT_TRANSLATE_NOOP("QObject", "No enough space, operation cannot continue.")},
    {ETable::DeviceSdk, 506u, QT_TRANSLATE_NOOP("QObject", "Backup device not exist")},
    {ETable::DeviceSdk, 510u, QT_TRANSLATE_NOOP("QObject", "Device do not have log")},
    // DeviceFile: 14
    {ETable::DeviceFile, 1u, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {ETable::DeviceFile, 3u, QT_TRANSLATE_NOOP("QObject", "Allocate memory failed.")},
    {ETable::DeviceFile, 4u, QT_TRANSLATE_NOOP("QObject", "Open the file failed.")},
    {ETable::DeviceFile, 5u, QT_TRANSLATE_NOOP("QObject", "Create thread or event failed.")},
    {ETable::DeviceFile, 6u, QT_TRANSLATE_NOOP("QObject", "The file data is unknown.")},
    {ETable::DeviceFile, 7u,
     QT_TRANSLATE_NOOP("QObject", "The number of registration connections or the number of  preview "
                                  "connections exceeds the maximum number of SDK supports.")},
    {ETable::DeviceFile, 8u, QT_TRANSLATE_NOOP("QObject", "Read file failed.")},
    {ETable::DeviceFile, 9u, QT_TRANSLATE_NOOP("QObject", "Get file information failed.")},
    {ETable::DeviceFile, 10u, QT_TRANSLATE_NOOP("QObject", "No matching file found.")},
    {ETable::DeviceFile, 11u, QT_TRANSLATE_NOOP("QObject", "Can't move to the specified position.")},
    {ETable::DeviceFile, 12u, QT_TRANSLATE_NOOP("QObject", "Get stream size failed.")},
    {ETable::DeviceFile, 13u, QT_TRANSLATE_NOOP("QObject", "Get stream header failed.")},
    {ETable::DeviceFile, 14u, QT_TRANSLATE_NOOP("QObject", "File dir error.")},
    {ETable::DeviceFile, 15u, QT_TRANSLATE_NOOP("QObject", "No support version.")},
    // StreamServer: 11
    {ETable::StreamServer, 10u,
     QT_TRANSLATE_NOOP("QObject", "The stream media server's certificate is not the registered one: refused. "
                                  "Modify the server to accept it.")},
    {ETable::StreamServer, 11u,
     QT_TRANSLATE_NOOP("QObject",
                       "The stream media server offers no TLS: the device password would travel in "
                       "clear, so the stream is refused. Allow plain RTSP for the server to play it.")},
    {ETable::StreamServer, 50u, QT_TRANSLATE_NOOP("QObject", "Connect the Media failed.")},
    {ETable::StreamServer, 60u, QT_TRANSLATE_NOOP("QObject", "Stream media server init loading error.")},
    {ETable::StreamServer, 80u, QT_TRANSLATE_NOOP("QObject", "Stream media server error.")},
    {ETable::StreamServer, 91u, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {ETable::StreamServer, 100u, QT_TRANSLATE_NOOP("QObject", "The session is ended.")},
    {ETable::StreamServer, 202u, QT_TRANSLATE_NOOP("QObject", "The query sql is error.")},
    {ETable::StreamServer, 203u, QT_TRANSLATE_NOOP("QObject", "The database is locked.")},
    {ETable::StreamServer, 204u, QT_TRANSLATE_NOOP("QObject", "Database error.")},
    {ETable::StreamServer, 205u, QT_TRANSLATE_NOOP("QObject", "Reboot stream media server failed.")},
    {ETable::StreamServer, 206u, QT_TRANSLATE_NOOP("QObject", "Get steam media server status failed.")},
    {ETable::StreamServer, 210u, QT_TRANSLATE_NOOP("QObject", "Network error.")},
    // RecordStore: 10
    {ETable::RecordStore, 4294967276u, QT_TRANSLATE_NOOP("QObject", "Parameters are incorrect.")},
    {ETable::RecordStore, 4294967282u, QT_TRANSLATE_NOOP("QObject", "Video file operation error.")},
    {ETable::RecordStore, 4294967283u, QT_TRANSLATE_NOOP("QObject", "Video channel in the video.")},
    {ETable::RecordStore, 4294967284u, QT_TRANSLATE_NOOP("QObject", "Frame analysis library error.")},
    {ETable::RecordStore, 4294967285u, QT_TRANSLATE_NOOP("QObject", "Not initialized.")},
    {ETable::RecordStore, 4294967286u, QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {ETable::RecordStore, 4294967292u,
     QT_TRANSLATE_NOOP("QObject", "Disk detection of thread creation error.")},
    {ETable::RecordStore, 4294967293u, QT_TRANSLATE_NOOP("QObject", "Need to repair the index.")},
    {ETable::RecordStore, 4294967294u,
     QT_TRANSLATE_NOOP("QObject", "The index management object initialization error.")},
    {ETable::RecordStore, 4294967295u,
     QT_TRANSLATE_NOOP("QObject", "Create an index management object error.")},
};

uint64_t Key(ETable table, uint32_t number)
{
    return (static_cast<uint64_t>(table) << 32) | number;
}

const QHash<uint64_t, const char*>& Index()
{
    static const QHash<uint64_t, const char*> s_index = []
    {
        QHash<uint64_t, const char*> index;
        for (const tagErrorText& entry : kErrorTexts)
        {
            index.insert(Key(entry.table, entry.number), entry.text);
        }
        return index;
    }();
    return s_index;
}

QString Text(ETable table, uint32_t number)
{
    const char* text = Index().value(Key(table, number), nullptr);
    return text != nullptr ? QObject::tr(text) : QString();
}

// Library texts stand in parentheses, which are not translated; no text gives no "()".
QString Wrapped(ETable table, uint32_t number)
{
    const QString text = Text(table, number);
    return text.isEmpty() ? text : QLatin1Char('(') + text + QLatin1Char(')');
}

enum : uint32_t
{
    kSubOwn = 0,
    kSubDeviceSdk = 1,
    kSubDeviceFile = 2,
    kSubStreamClient = 3,
    kSubDatabase = 4,
    kSubPlayer = 5,
    kSubRecordStore = 8,
};

enum : uint32_t
{
    kMainDatabase = 1,
    kMainInfoModel = 2,
    kMainPlayback = 3,
    kMainPreview = 4,
    kMainEmail = 6,
};
} // namespace

QString CErrorInfoMgr::GetErrorInfo(unsigned int module, unsigned int number) const
{
    const uint32_t mainModule = module >> 16;
    const uint32_t subModule = module & 0xFFFFu;
    QString detail;
    switch (subModule)
    {
    case kSubOwn:
        switch (mainModule)
        {
        case kMainDatabase:
            detail = GetDatabaseErrorInfo(number);
            break;
        case kMainInfoModel:
            detail = GetInfoMgrErrorInfo(number);
            break;
        case kMainPlayback:
            detail = GetPlaybackErrorInfo(number);
            break;
        case kMainPreview:
            detail = GetPreviewErrorInfo(number);
            break;
        case kMainEmail:
            detail = GetEmailErrorInfo(number);
            break;
        default:
            break;
        }
        break;
    case kSubDeviceSdk:
        detail = GetDudizavuErrorInfo(number);
        break;
    case kSubDeviceFile:
        detail = GetVdfsErrorInfo(number);
        break;
    case kSubStreamClient:
        detail = GetSMSErrorInfo(number);
        break;
    case kSubDatabase:
        detail = GetDatabaseErrorInfo(number);
        break;
    case kSubRecordStore:
        detail = GetRecStore(number);
        break;
    case kSubPlayer:
        detail = GetPlayerErrorInfo(number);
        break;
    default:
        break; // unknown sources: the number alone
    }
    const QString head = QObject::tr("Error code is %1.").arg(static_cast<qulonglong>(number));
    return detail.isEmpty() ? head : head + QLatin1Char(' ') + detail;
}

bool CErrorInfoMgr::IsDeviceTimeOut(uint64_t code)
{
    return ((code >> 32) & 0xFFFFu) == kSubDeviceSdk && (code & 0xFFFFFFFFu) == DEZ_ERR_TIMEOUT;
}

QString CErrorInfoMgr::CauseOfException(uint64_t code)
{
    return IsDeviceTimeOut(code) ? QLatin1Char(' ') + QObject::tr("The device did not answer in time.")
                                 : QString();
}

QString CErrorInfoMgr::GetNoticeInfo(unsigned int module, unsigned int number) const
{
    const QString info = GetErrorInfo(module, number);
    const QString head = QObject::tr("Error code is %1.").arg(static_cast<qulonglong>(number));
    QString notice = IsDeviceTimeOut(uint64_t(module) << 32 | number)
                         ? QObject::tr("The device did not answer in time.") + QLatin1Char(' ') + info
                         : info;
    if (info == head)
        notice += QLatin1Char(' ') + QObject::tr("(No description is known for this number.)");
    return notice;
}

QString CErrorInfoMgr::GetUiErrorInfo(unsigned int code) const
{
    return Text(ETable::Ui, code);
}

QString CErrorInfoMgr::GetDeviceRefusal(unsigned int number) const
{
    const QString text = Text(ETable::DeviceSdk, number);
    return text.isEmpty() ? QObject::tr("The device refused the request (error %1).").arg(number) : text;
}

QString CErrorInfoMgr::GetDatabaseErrorInfo(unsigned int number) const
{
    return Text(ETable::Database, number);
}

QString CErrorInfoMgr::GetInfoMgrErrorInfo(unsigned int number) const
{
    return Text(ETable::InfoModel, number);
}

QString CErrorInfoMgr::GetPlaybackErrorInfo(unsigned int number) const
{
    return Text(ETable::Playback, number);
}

QString CErrorInfoMgr::GetPreviewErrorInfo(unsigned int number) const
{
    return Text(ETable::Preview, number);
}

QString CErrorInfoMgr::GetEmailErrorInfo(unsigned int number) const
{
    return Text(ETable::Email, number);
}

QString CErrorInfoMgr::GetDudizavuErrorInfo(unsigned int number) const
{
    return Wrapped(ETable::DeviceSdk, number);
}

QString CErrorInfoMgr::GetVdfsErrorInfo(unsigned int number) const
{
    return Wrapped(ETable::DeviceFile, number);
}

QString CErrorInfoMgr::GetSMSErrorInfo(unsigned int number) const
{
    return Wrapped(ETable::StreamServer, number);
}

QString CErrorInfoMgr::GetRecStore(unsigned int number) const
{
    return Text(ETable::RecordStore, number);
}

QString CErrorInfoMgr::GetPlayerErrorInfo(unsigned int number) const
{
    switch (number)
    {
    case RDX_ERR_PICTURE_TOO_LARGE:
        return QLatin1Char('(') + QObject::tr("The picture is larger than any supported device sends.") +
               QLatin1Char(')');
    case RDX_ERR_NOT_REGULAR_FILE:
        return QLatin1Char('(') +
               QObject::tr(
                   "Something other than a regular file stands at the file's name: nothing was written.") +
               QLatin1Char(')');
    default:
        return QString();
    }
}
