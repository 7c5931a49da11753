// Arbitrary bytes as a plug-in file: checked, mapped, relocated, exports read, GetGameData run
// under a small budget, released. Nothing may crash, hang or stay mapped.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/zovaz_fuzz_loader_XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    workingFolder = pattern;
    std::filesystem::current_path(workingFolder);
    std::atexit(RemoveWorkingFolder);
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
