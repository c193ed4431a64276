// The store's entry points and the set-up record's folder list.
#include "platform/RecStore/RecStore.h"

#include "platform/RecStore/Store.h"

#include <cstring>
#include <new>

namespace
{
tagStoreFolderNode* NewFolderNode()
{
    auto* node = new (std::nothrow) tagStoreFolderNode;
    if (node)
        std::memset(node, 0, sizeof(*node));
    return node;
}
} // namespace

tagStoreInfo::tagStoreInfo() : pFolderList(NewFolderNode())
{
    if (pFolderList)
        pFolderList->pNext = pFolderList->pPrev = pFolderList;
}

tagStoreInfo::~tagStoreInfo()
{
    if (!pFolderList)
        return;
    tagStoreFolderNode* node = pFolderList->pNext;
    while (node && node != pFolderList)
    {
        tagStoreFolderNode* next = node->pNext;
        delete node;
        node = next;
    }
    delete pFolderList;
}

bool tagStoreInfo::AddFolder(const char* path)
{
    if (!pFolderList || !path || std::strlen(path) >= RECSTORE_FOLDER_PATH_SIZE)
        return false;
    tagStoreFolderNode* node = NewFolderNode();
    if (!node)
        return false;
    std::strcpy(node->szPath, path);
    node->pNext = pFolderList;
    node->pPrev = pFolderList->pPrev;
    pFolderList->pPrev->pNext = node;
    pFolderList->pPrev = node;
    ++nFolderCount;
    return true;
}

static_assert(offsetof(tagStoreFileRecord, szPath) == 128, "the closed file's path is at byte 128");

bool NewRecStoreClass(CRecStore** store)
{
    if (!store)
        return false;
    *store = new (std::nothrow) RecStore::CStore();
    return *store != nullptr;
}

bool DelRecStoreClass(CRecStore** store)
{
    if (!store || !*store)
        return false;
    delete *store;
    *store = nullptr;
    return true;
}
