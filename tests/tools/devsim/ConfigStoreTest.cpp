// The state folder's records are read back only when they are of the layout the
// simulator writes: records of an older layout are dropped, never misread.
#include "ConfigStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace DevSim
{
TEST(ConfigStore, RecordsOfTheCurrentLayoutSurviveAReload)
{
    DizidTest::CTempDir folder;
    const std::vector<uint8_t> record = {1, 2, 3, 4};
    {
        CConfigStore store(folder.Path() + "/dvr1");
        ASSERT_TRUE(store.Put(1000, 0, record));
    }
    CConfigStore again(folder.Path() + "/dvr1");
    std::vector<uint8_t> read;
    ASSERT_TRUE(again.Get(1000, 0, read));
    EXPECT_EQ(read, record);
}

TEST(ConfigStore, RecordsOfAnotherLayoutAreDroppedOnLoad)
{
    struct tagCase
    {
        const char* name;
        const char* layout; // null: a folder from before layouts were named
    };
    for (const tagCase& test : {tagCase{"unversioned", nullptr}, tagCase{"older", "1\n"},
                                tagCase{"before the IP-channel layout", "2\n"}, tagCase{"unknown", "999\n"}})
    {
        SCOPED_TRACE(test.name);
        DizidTest::CTempDir folder;
        const std::string device = folder.Path() + "/dvr1";
        std::filesystem::create_directories(device);
        DizidTest::WriteWholeFile(device + "/1000_0.rec", std::string(1956, 'x'));
        DizidTest::WriteWholeFile(device + "/keep.txt", "not a record");
        if (test.layout != nullptr)
        {
            DizidTest::WriteWholeFile(device + "/layout", test.layout);
        }
        CConfigStore store(device);
        std::vector<uint8_t> read;
        EXPECT_FALSE(store.Get(1000, 0, read));
        EXPECT_FALSE(std::filesystem::exists(device + "/1000_0.rec"));
        EXPECT_TRUE(std::filesystem::exists(device + "/keep.txt"));
        // The folder now names the current layout: what is written from now on is kept.
        ASSERT_TRUE(store.Put(1000, 0, {9}));
        CConfigStore again(device);
        EXPECT_TRUE(again.Get(1000, 0, read));
    }
}
} // namespace DevSim
