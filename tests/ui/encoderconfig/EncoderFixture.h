// The encoder dialog's device calls bound to stand-ins: the fake record calls, capability
// documents given as texts, and flow tests whose callbacks the test drives.
#pragma once

#include "support/FakeConfigSdk.h"
#include "ui/encoderconfig/DeviceConfig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QThread>
#include <QTreeView>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace EncoderTest
{

struct tagFlowStart
{
    int32_t cardIndex = 0;
    uint32_t interval = 0;
    DEZ_FLOW_TEST_CALLBACK callback = nullptr;
    void* target = nullptr;
};

// What the stand-ins were asked, and what they answer.
struct tagDeviceStandIns
{
    DizidTest::CFakeConfigSdk records;
    std::string basicDocument; // empty: the query fails
    std::string alarmDocument; // empty: the query fails
    std::atomic<int> capabilityQueries{0};
    std::vector<int> flowHandles = {7, 8}; // handed out in order; -1 refuses
    // Runs as a test starts, before its handle returns (a device may report that early).
    std::function<void(const tagFlowStart&)> onFlowStart;
    std::vector<tagFlowStart> flowStarts;
    std::vector<int> flowStops;
    std::optional<std::string> loginName = std::string("admin");
    QString deviceName = QStringLiteral("DVR-7");
    bool mayConfigure = true; // the client's right to configure the device
    bool rebootAnswer = true;
    std::atomic<int> reboots{0};
    bool resetAnswer = true;
    std::atomic<int> resets{0};
    int upgradeHandle = 4; // -1 refuses
    std::vector<std::string> upgradeFiles;
    std::vector<std::pair<int, int>> upgradePolls; // state, progress: answered in order, the last repeats
    std::atomic<int> upgradePollCount{0};
    std::vector<int> upgradeCloses;
    std::vector<std::pair<int, QString>> operationLogs; // type, text
    // The configuration file: the client's right, its folder, what the file dialog answers and
    // was asked (save, title, folder, filter), the device's answer and the paths it was given
    // (an export writes the file, as the SDK does).
    bool mayTransferConfig = true;
    QString configFolder;
    QString chosenFile;
    std::vector<std::tuple<bool, QString, QString, QString>> fileDialogs;
    bool configFileAnswer = true;
    std::vector<std::string> configExports;
    std::vector<std::string> configImports;
    std::optional<std::string> loginAddress = std::string("127.0.0.1");
    std::vector<std::pair<int, QString>> alarmRenames; // the device list's input, new name
    // Disk formats: the keys started, the handle (or -1 and the error) each start answers in
    // order (the last repeats), each handle's polls as (answered, percent, state) answered in
    // order (the last repeats), the handles closed.
    std::vector<int> formatKeys;
    std::vector<std::pair<int, unsigned int>> formatStarts = {{1, 0}};
    std::map<int, std::vector<std::tuple<bool, int, int>>> formatPolls;
    std::map<int, int> formatPollCounts;
    std::vector<int> formatCloses;
    // Device actions with an input record: command and the bytes sent; refused when false.
    std::vector<std::pair<unsigned int, std::vector<unsigned char>>> remoteControls;
    bool remoteControlAnswer = true;

    tagEncoderDeviceCalls Bind()
    {
        tagEncoderDeviceCalls calls;
        calls.records.get = [this](int user, unsigned int command, int channel, void* buffer,
                                   unsigned int size, unsigned int* returned)
        { return records.Get(user, command, channel, buffer, size, returned); };
        calls.records.set =
            [this](int user, unsigned int command, int channel, const void* buffer, unsigned int size)
        { return records.Set(user, command, channel, buffer, size); };
        calls.records.lastError = [] { return DizidTest::CFakeConfigSdk::LastError(); };
        calls.basicCapability = [this](Dizid::BasicCapability& record, unsigned int& error, int)
        { return Answer(basicDocument, record, error); };
        calls.alarmAbility = [this](Dizid::AlarmAbility& record, unsigned int& error, int)
        { return Answer(alarmDocument, record, error); };
        calls.channelAbility = [this](Dizid::DynChannelAbility& record, unsigned int& error, int, int)
        { return Answer(std::string(), record, error); };
        calls.raidAbility = [this](Dizid::RAID& record, unsigned int& error, int)
        { return Answer(std::string(), record, error); };
        calls.startFlowTest =
            [this](int, const tagDEZ_FLOW_TEST_PARAM* param, DEZ_FLOW_TEST_CALLBACK callback, void* target)
        {
            const tagFlowStart start{param->cardIndex, param->interval, callback, target};
            int handle = -1;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                flowStarts.push_back(start);
                const size_t index = flowStarts.size() - 1;
                handle = index < flowHandles.size() ? flowHandles[index] : -1;
            }
            if (handle != -1 && onFlowStart)
                onFlowStart(start);
            return handle;
        };
        calls.stopFlowTest = [this](int handle)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            flowStops.push_back(handle);
        };
        calls.loginName = [this](int) { return loginName; };
        calls.deviceName = [this](int) { return deviceName; };
        calls.mayConfigure = [this](int) { return mayConfigure; };
        calls.operationLog = [this](int, int type, const QString& text)
        { operationLogs.emplace_back(type, text); };
        calls.reboot = [this](int)
        {
            ++reboots;
            return rebootAnswer;
        };
        calls.reset = [this](int)
        {
            ++resets;
            return resetAnswer;
        };
        calls.upgrade = [this](int, const std::string& path)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            upgradeFiles.push_back(path);
            return upgradeHandle;
        };
        calls.upgradeState = [this](int)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const size_t at = std::min<size_t>(upgradePollCount, upgradePolls.size() - 1);
            return upgradePolls.at(at).first;
        };
        calls.upgradeProgress = [this](int)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const size_t at = std::min<size_t>(upgradePollCount++, upgradePolls.size() - 1);
            return upgradePolls.at(at).second;
        };
        calls.closeUpgrade = [this](int handle)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            NoteEndThread();
            upgradeCloses.push_back(handle);
        };
        calls.mayTransferConfig = [this] { return mayTransferConfig; };
        calls.configFileFolder = [this] { return configFolder; };
        calls.chooseFile =
            [this](QWidget*, bool save, const QString& title, const QString& folder, const QString& filter)
        {
            fileDialogs.emplace_back(save, title, folder, filter);
            return chosenFile;
        };
        calls.exportConfigFile = [this](int, const std::string& path)
        {
            configExports.push_back(path);
            if (configFileAnswer)
                std::ofstream(path, std::ios::binary) << "DZCF";
            return configFileAnswer;
        };
        calls.importConfigFile = [this](int, const std::string& path)
        {
            configImports.push_back(path);
            return configFileAnswer;
        };
        calls.loginAddress = [this](int) { return loginAddress; };
        calls.renameAlarmIn = [this](int, int number, const QString& name)
        { alarmRenames.emplace_back(number, name); };
        calls.formatDisk = [this](int, int key)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            formatKeys.push_back(key);
            const auto& start = formatStarts.at(std::min(formatKeys.size(), formatStarts.size()) - 1);
            if (start.first < 0)
                DizidTest::CFakeConfigSdk::SetLastError(start.second);
            return start.first;
        };
        calls.formatProgress = [this](int handle, int* disk, int* percent, int* state)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto& polls = formatPolls[handle];
            if (polls.empty())
                return false;
            const size_t at = std::min<size_t>(formatPollCounts[handle]++, polls.size() - 1);
            *disk = 0;
            *percent = std::get<1>(polls[at]);
            *state = std::get<2>(polls[at]);
            return std::get<0>(polls[at]);
        };
        calls.closeFormat = [this](int handle)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            NoteEndThread();
            formatCloses.push_back(handle);
        };
        calls.remoteControl = [this](int, unsigned int command, const void* input, unsigned int size)
        {
            const auto* bytes = static_cast<const unsigned char*>(input);
            remoteControls.emplace_back(command, std::vector<unsigned char>(bytes, bytes + size));
            return remoteControlAnswer;
        };
        return calls;
    }

    // The operations ended so far (their ends run off the UI thread).
    std::vector<int> UpgradeCloses()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return upgradeCloses;
    }
    std::vector<int> FormatCloses()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return formatCloses;
    }
    // Ends of an operation that ran on the UI thread, where the device would keep the window waiting.
    std::atomic<int> endsOnUiThread{0};

private:
    void NoteEndThread()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++endsOnUiThread;
    }

    template <class Record>
    bool Answer(const std::string& document, Record& record, unsigned int& error)
    {
        ++capabilityQueries;
        record = Record("");
        if (document.empty())
        {
            error = DizidTest::CFakeConfigSdk::s_nNotSupported;
            return false;
        }
        record.Parse(document);
        return true;
    }

    std::mutex m_mutex;
};

inline void SetText(char* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

inline DEZ_DEVICECFG_V40 DeviceRecord(int type)
{
    DEZ_DEVICECFG_V40 record;
    std::memset(&record, 0, sizeof(record));
    record.devType = static_cast<uint16_t>(type);
    SetText(record.devTypeName, sizeof(record.devTypeName), "DZ-7216HQ");
    SetText(record.devSerial, sizeof(record.devSerial), "DZ7216HQ20200101CCWR000101");
    record.devCounts[DEZ_DEVCOUNT_ALARM_IN] = 4;
    record.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = 2;
    record.devCounts[DEZ_DEVCOUNT_DISKS] = 1;
    record.devCounts[DEZ_DEVCOUNT_ANALOG] = 16;
    return record;
}

// The commands written, in order.
inline std::vector<unsigned int> WrittenCommandsOf(const DizidTest::CFakeConfigSdk& records)
{
    std::vector<unsigned int> commands;
    for (const auto& call : records.Writes())
        commands.push_back(call.command);
    return commands;
}

template <class Widget = QWidget>
Widget* Find(CDeviceConfig& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline QWidget* ShownPage(CDeviceConfig& dialog)
{
    return Find<QStackedWidget>(dialog, "m_pStackedWidget")->currentWidget();
}

// The page's rows that arrive after its showing (the holiday table is read in the background).
inline bool Settled(CDeviceConfig& dialog, int page)
{
    if (page != qDizid::EncoderConfig::PageHoliday)
        return true;
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("m_pHolidayTreeView"));
    return view != nullptr && view->model() != nullptr && view->model()->rowCount() > 0;
}

inline QString Text(CDeviceConfig& dialog, const char* name)
{
    if (auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name)))
        return edit->text();
    ADD_FAILURE() << "no text widget " << name;
    return QString();
}

// Shows the pages in turn from the page list: a page is built, gated and loaded at its first
// showing, so its widgets exist from then on.
inline void ShowPages(CDeviceConfig& dialog, std::initializer_list<int> pages)
{
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    for (int page : pages)
        list->setCurrentRow(page);
}

// The shown pages as a string of 0 and 1, page 0 first.
inline std::string ShownPages(CDeviceConfig& dialog)
{
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    std::string shown;
    for (int row = 0; row < list->count(); ++row)
        shown += list->item(row)->isHidden() ? '0' : '1';
    return shown;
}

// A record as a simulated device keeps it in its state folder (<device>/<command>_<channel>.rec);
// zeroed, with a test failure, when the file is missing or of another size.
template <class Record>
std::unique_ptr<Record> StateRecord(const std::string& stateDir, const std::string& device,
                                    unsigned int getCommand, int channel = 0)
{
    const std::string path =
        stateDir + "/" + device + "/" + std::to_string(getCommand) + "_" + std::to_string(channel) + ".rec";
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    EXPECT_EQ(bytes.size(), sizeof(Record)) << path;
    if (bytes.size() == sizeof(Record))
        std::memcpy(record.get(), bytes.data(), sizeof(Record));
    return record;
}

} // namespace EncoderTest
