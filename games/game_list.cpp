#include "games/game_list.h"

#include <cstdlib>
#include <cstring>

#include "engine/error_box.h"
#include "games/game_load.h"
#include "games/game_menu.h"
#include "games/plugin_check.h"
#include "games/quit.h"
#include "platform/files/files.h"
#include "platform/loader/library.h"
#include "platform/window/folder_watch.h"
#include "texts/texts.h"

GameItem* gameList;
int gameCount;
GameItem* currentGame;

namespace {

constexpr size_t kFileNameSize = 260;

// The current game's entry when a rebuild no longer lists its file; its copies are owned here.
GameItem keptGame;

char* CopyText(const char* text)
{
    size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(ReallocOrQuit(nullptr, size));
    std::memcpy(copy, text, size);
    return copy;
}

void FreeItem(GameItem* item)
{
    std::free(item->fileName);
    std::free(item->title);
    *item = GameItem{};
}

void AppendGame(GameItem** list, int* count, const char* fileName, const char* title)
{
    *list = static_cast<GameItem*>(ReallocOrQuit(*list, sizeof(GameItem) * size_t(*count + 1)));
    (*list)[*count] = GameItem{CopyText(fileName), CopyText(title)};
    ++*count;
}

// The title of the loaded plug-in `module` when it is a game, else null. The current game's library is
// already loaded and its record already changed by loading (copied maps, default picture), so the
// record it was checked with at load stands for it.
const char* GetPluginTitle(LibModule* module)
{
    if (gameModule != nullptr && module == gameModule) return gameData->title.get();
    GameData* record = GetValidGameData(module);
    return record ? record->title.get() : nullptr;
}

void ListPlugins(GameItem** list, int* count)
{
    char name[kFileNameSize];
    FileSearch* search = FileFindFirst("*.dll", name, sizeof name);
    if (search == nullptr) return;
    // Every file is examined, however many other DLLs share the folder: a cut would hide games.
    do {
        LibModule* module = LibLoad(name);
        if (module == nullptr) continue;
        if (const char* title = GetPluginTitle(module)) AppendGame(list, count, name, title);
        LibRelease(module);
    } while (FileFindNext(search, name, sizeof name));
    FileFindClose(search);
}

int CompareEntries(const void* a, const void* b)
{
    return CompareGameTitles(static_cast<const GameItem*>(a), static_cast<const GameItem*>(b));
}

unsigned char FoldCase(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// After a rebuild: the entry of the current game's file (letter case counts), or the kept copy
// of the old entry when the file is gone.
void FindCurrentGameAgain()
{
    if (currentGame == nullptr) return;
    for (int i = 0; i < gameCount; ++i) {
        if (std::strcmp(gameList[i].fileName, currentGame->fileName) == 0) {
            if (currentGame == &keptGame) FreeItem(&keptGame);
            currentGame = &gameList[i];
            return;
        }
    }
    if (currentGame == &keptGame) return;
    GameItem* old = currentGame;
    keptGame = *old;
    *old = GameItem{};  // the copies now belong to keptGame
    currentGame = &keptGame;
}

void FreeList(GameItem* list, int count)
{
    for (int i = 0; i < count; ++i) FreeItem(&list[i]);
    std::free(list);
}

}  // namespace

int CompareTextsIgnoringCase(const char* a, const char* b)
{
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        int difference = int(FoldCase(*x)) - int(FoldCase(*y));
        if (difference != 0 || *x == 0) return difference;
    }
}

int CompareGameTitles(const GameItem* a, const GameItem* b)
{
    return CompareTextsIgnoringCase(a->title, b->title);
}

int FindGameByFileName(const char* fileName)
{
    for (int i = 0; i < gameCount; ++i) {
        if (CompareTextsIgnoringCase(gameList[i].fileName, fileName) == 0) return i;
    }
    return 0;
}

void EnumerateGames(int firstTime)
{
    GameItem* oldList = gameList;
    int oldCount = gameCount;
    gameList = nullptr;
    gameCount = 0;

    ListPlugins(&gameList, &gameCount);
    if (gameCount == 0) {
        ShowError(edition->messages.noGames);
        EndProcess(-1);
    }
    std::qsort(gameList, size_t(gameCount), sizeof(GameItem), CompareEntries);

    FindCurrentGameAgain();
    FreeList(oldList, oldCount);
    FillGameMenu(firstTime);
}

void RebuildGameListIfFolderChanged()
{
    if (FolderWatchSignalled()) EnumerateGames(0);
}

void FreeGameList()
{
    FreeList(gameList, gameCount);
    gameList = nullptr;
    gameCount = 0;
    FreeItem(&keptGame);
    currentGame = nullptr;
}
