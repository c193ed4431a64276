#include "module/Public/Handle.h"
#include "module/Public/RelinkableHandle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Dizid;

namespace
{
class Camera : public CObservable
{
public:
    void Rename(const std::string& name)
    {
        m_name = name;
        NotifyObservers();
    }
    std::string m_name = "cam";
};

// Counts the link's notifications and records what a holder reads at each.
class LinkWatcher : public CObserver
{
public:
    explicit LinkWatcher(const CHandle<Camera>& handle) : m_handle(handle) { RegisterWith(handle.GetLink()); }
    ~LinkWatcher() override { UnregisterWithAll(); }
    void Update() override { m_sawEmpty.push_back(m_handle.Empty()); }

    CHandle<Camera> m_handle;
    std::vector<bool> m_sawEmpty;
};

// The owner's side, as the managers do it.
class CameraOwner
{
public:
    CHandle<Camera> Create()
    {
        m_cameras.emplace_back(new Camera, true);
        return m_cameras.back();
    }
    void Delete(const CHandle<Camera>& handle)
    {
        for (auto it = m_cameras.begin(); it != m_cameras.end(); ++it)
        {
            if (*it == handle)
            {
                CRelinkableHandle<Camera> local = *it;
                Camera* camera = local.CurrentLink();
                m_cameras.erase(it);
                local.Unlink();
                delete camera;
                return;
            }
        }
    }
    ~CameraOwner()
    {
        while (!m_cameras.empty())
            Delete(m_cameras.front());
    }

private:
    std::vector<CRelinkableHandle<Camera>> m_cameras;
};

void ExpectDereferenceThrows(const CHandle<Camera>& handle)
{
    try
    {
        handle->m_name.size();
        ADD_FAILURE() << "dereference of an empty handle did not throw";
    }
    catch (const CGeneralHandleException<Camera>& error)
    {
        EXPECT_STREQ(error.what(), "empty Handle cannot be dereferenced");
    }
    EXPECT_THROW(handle.CurrentLink(), CHandleException);
}

TEST(Handle, HandlesWithoutObjectAreEmptyAndThrow)
{
    const std::vector<CHandle<Camera>> empties = {CHandle<Camera>(), CHandle<Camera>(nullptr, true),
                                                  CHandle<Camera>(nullptr, false)};
    for (const CHandle<Camera>& handle : empties)
    {
        EXPECT_TRUE(handle.Empty());
        EXPECT_NE(handle.GetLink(), nullptr);
        ExpectDereferenceThrows(handle);
    }
}

// Once the owner deleted the object, every copy anywhere reads empty and throws; none dangles.
TEST(Handle, OwnerDeletionEmptiesEveryHolder)
{
    CameraOwner owner;
    CHandle<Camera> original = owner.Create();
    original->m_name = "gate";

    std::vector<CHandle<Camera>> inVector(3, original);
    std::map<CHandle<Camera>, int> inMap{{original, 1}};
    std::list<CHandle<Camera>> inList{original};
    CHandle<Camera> assigned;
    assigned = original;

    std::atomic<bool> read{false};
    std::atomic<bool> deleted{false};
    std::atomic<bool> otherThreadSawEmpty{false};
    std::atomic<bool> otherThreadThrew{false};
    std::thread holder(
        [copy = original, &read, &deleted, &otherThreadSawEmpty, &otherThreadThrew]
        {
            EXPECT_EQ(copy->m_name, "gate");
            read = true;
            while (!deleted)
                std::this_thread::yield();
            otherThreadSawEmpty = copy.Empty();
            try
            {
                copy.CurrentLink();
            }
            catch (const CHandleException&)
            {
                otherThreadThrew = true;
            }
        });

    EXPECT_EQ(inVector[1]->m_name, "gate");
    while (!read)
        std::this_thread::yield();
    owner.Delete(original);
    deleted = true;
    holder.join();

    EXPECT_TRUE(otherThreadSawEmpty);
    EXPECT_TRUE(otherThreadThrew);
    std::vector<CHandle<Camera>> all(inVector);
    all.push_back(inMap.begin()->first);
    all.push_back(inList.front());
    all.push_back(assigned);
    all.push_back(original);
    for (const CHandle<Camera>& handle : all)
    {
        EXPECT_TRUE(handle.Empty());
        ExpectDereferenceThrows(handle);
    }
}

// A holder registered with the link hears each change of the object and, once, its unlink, during
// which the handle already reads empty.
TEST(Handle, LinkPassesOnChangesAndAnnouncesTheUnlink)
{
    CameraOwner owner;
    CHandle<Camera> handle = owner.Create();
    LinkWatcher watcher(handle);

    handle->Rename("door");
    handle->Rename("yard");
    owner.Delete(handle);
    EXPECT_EQ(watcher.m_sawEmpty, (std::vector<bool>{false, false, true}));
}

TEST(Handle, UnlinkingTwiceNotifiesOnce)
{
    Camera camera;
    CRelinkableHandle<Camera> handle(&camera, true);
    LinkWatcher watcher(handle);
    handle.Unlink();
    handle.Unlink();
    EXPECT_EQ(watcher.m_sawEmpty, (std::vector<bool>{true}));
    camera.Rename("after"); // the link no longer follows the object
    EXPECT_EQ(watcher.m_sawEmpty.size(), 1u);
}

// The unlink is announced without the unlinked handle's mutex: an observer of the object may be
// waiting, during that announcement, for a thread that copies this very handle (a notifying
// thread reading the owner's list of objects while the owner deletes one).
TEST(Handle, UnlinkAnnouncesWithoutHoldingTheHandle)
{
    Camera camera;
    CRelinkableHandle<Camera> stored(&camera, true);
    std::thread copier;
    bool copiedDuringAnnouncement = false;
    std::promise<void> copied;
    std::future<void> copiedFuture = copied.get_future();
    class CopyOnUnlink : public CObserver
    {
    public:
        explicit CopyOnUnlink(std::function<void()> onUnlink) : m_onUnlink(std::move(onUnlink)) {}
        ~CopyOnUnlink() override { UnregisterWithAll(); }
        void Update() override { m_onUnlink(); }

    private:
        std::function<void()> m_onUnlink;
    } watcher(
        [&]
        {
            copier = std::thread(
                [&]
                {
                    const CHandle<Camera> copy = stored;
                    EXPECT_TRUE(copy.Empty());
                    copied.set_value();
                });
            copiedDuringAnnouncement =
                copiedFuture.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        });
    watcher.RegisterWith(stored.GetLink());

    stored.Unlink();
    copier.join();
    EXPECT_TRUE(copiedDuringAnnouncement);
}

// Identity is the link's: copies are one map key; two creations for one object are two, and only
// the unlinked one goes empty.
TEST(Handle, CopiesShareIdentitySeparateCreationsDoNot)
{
    Camera camera;
    CRelinkableHandle<Camera> first(&camera, true);
    CRelinkableHandle<Camera> second(&camera, true);
    CHandle<Camera> copy = first;

    EXPECT_TRUE(copy == first);
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first < second || second < first);
    EXPECT_FALSE(copy < first || first < copy);
    std::map<CHandle<Camera>, int> keys{{first, 1}, {copy, 2}, {second, 3}};
    EXPECT_EQ(keys.size(), 2u);

    first.Unlink();
    EXPECT_TRUE(copy.Empty());
    EXPECT_FALSE(second.Empty());
    EXPECT_EQ(second.CurrentLink(), &camera);
}

// Assigning over the last copy destroys the link, which stops following the object (under
// AddressSanitizer a link left registered would be a use after free at the next change).
TEST(Handle, SelfAssignmentKeepsTheLinkAndOverwritingTheLastCopyDropsIt)
{
    Camera camera;
    std::vector<std::string> calls;
    CHandle<Camera> handle(&camera, true);
    CObservable* link = handle.GetLink();
    CHandle<Camera>& same = handle;
    handle = same;
    EXPECT_EQ(handle.GetLink(), link);
    EXPECT_EQ(handle.CurrentLink(), &camera);

    {
        LinkWatcher watcher(handle);
        camera.Rename("one");
        EXPECT_EQ(watcher.m_sawEmpty.size(), 1u);
        handle = CHandle<Camera>();
        // the watcher's own copy still holds the link
        camera.Rename("two");
        EXPECT_EQ(watcher.m_sawEmpty.size(), 2u);
    }
    camera.Rename("three");
    EXPECT_TRUE(handle.Empty());
}

// Holders on other threads keep reading while the owner deletes; each one sees the object or
// an empty handle, never anything in between.
TEST(Handle, HoldersOnOtherThreadsSeeTheDeletionAtOnce)
{
    CameraOwner owner;
    CHandle<Camera> handle = owner.Create();
    std::atomic<bool> stop{false};
    std::atomic<int> inconsistent{0};
    std::vector<std::thread> holders;
    for (int t = 0; t < 4; ++t)
    {
        holders.emplace_back(
            [copy = handle, &stop, &inconsistent]
            {
                bool wasEmpty = false;
                while (!stop || !wasEmpty)
                {
                    bool empty = copy.Empty();
                    if (wasEmpty && !empty)
                        ++inconsistent; // an unlinked handle never comes back
                    wasEmpty = empty;
                    if (empty)
                    {
                        try
                        {
                            copy.CurrentLink();
                            ++inconsistent;
                        }
                        catch (const CHandleException&)
                        {
                        }
                    }
                }
            });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    owner.Delete(handle);
    stop = true;
    for (std::thread& t : holders)
        t.join();
    EXPECT_EQ(inconsistent.load(), 0);
    EXPECT_TRUE(handle.Empty());
}
} // namespace
