// Arbitrary bytes as a plug-in file: checked, mapped, relocated, exports read, GetGameData run
// under a small budget, released. Nothing may crash, hang or stay mapped.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/loader/library.h"

namespace {

std::filesystem::path workingFolder;

void RemoveWorkingFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(workingFolder, ignored);
}

void ExerciseModule(LibModule* module)
{
    uint32_t getGameData = LibGetExport(module, "GetGameData");
    uint32_t record = 0;
    if (getGameData == 0 || !LibCall(module, getGameData, nullptr, 0, &record)) return;
    int section = 0;
    uint32_t offset = 0;
    if (LibIsReadable(record, 4)) LibFindSection(module, record, &section, &offset);
}

// The plug-in file has to lie in the working folder, so the fuzzer runs in a temporary one. Corpus
// paths given relative to the start folder are made absolute, and crash files still go there.
void AnchorPathsToStartFolder(int* argc, char*** argv)
{
    static std::vector<std::string> texts;
    static std::vector<char*> args;
    std::string start = std::filesystem::current_path().string() + "/";
    bool hasPrefix = false;
    texts.clear();
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (arg.rfind("-artifact_prefix=", 0) == 0) hasPrefix = true;
        if (i > 0 && !arg.empty() && arg[0] != '-') arg = std::filesystem::absolute(arg).string();
        texts.push_back(arg);
    }
    if (!hasPrefix) texts.insert(texts.begin() + 1, "-artifact_prefix=" + start);
    args.clear();
    for (std::string& t : texts) args.push_back(t.data());
    args.push_back(nullptr);
    *argc = int(texts.size());
    *argv = args.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    AnchorPathsToStartFolder(argc, argv);
    char pattern[] = "/tmp/zovaz_fuzz_loader_XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    workingFolder = pattern;
    std::filesystem::current_path(workingFolder);
    std::atexit(RemoveWorkingFolder);
    // Most seeds prefer this base; holding its first page makes them take the relocating path.
    void* blocker = reinterpret_cast<void*>(uintptr_t{0x10000000});
    mmap(blocker, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    LibSetCallBudget(20'000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen("fuzz.dll", "wb");
    if (f == nullptr) std::abort();
    if (size != 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    for (int i = 0; i < 4; ++i) {
        uint32_t rawOffset = 0, rawSize = 0;
        PeSectionFileOffset(data, size, i, &rawOffset, &rawSize);
    }
    LibModule* module = LibLoad("fuzz.dll");
    if (module == nullptr) return 0;
    ExerciseModule(module);
    LibRelease(module);
    return 0;
}
