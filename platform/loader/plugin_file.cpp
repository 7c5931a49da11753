#include "platform/loader/plugin_file.h"

#include "platform/files/files.h"

namespace {

// The device and inode are what makes two names of one file load one module.
bool IdentifyOpenFile(FileHandle* file, PluginFileId* id)
{
    uint64_t device = 0, inode = 0;
    if (!FileIdentity(file, &device, &inode)) return false;
    id->device = device;
    id->inode = inode;
    return true;
}

bool ReadWhole(FileHandle* file, std::vector<uint8_t>* bytes)
{
    int64_t size = FileSize(file);
    if (size < 0 || uint64_t(size) > kMaxPluginFileSize) return false;
    bytes->resize(size_t(size));
    size_t done = 0;
    while (done < bytes->size()) {  // ends: every round reads at least one byte or stops
        int64_t n = FileRead(file, bytes->data() + done, bytes->size() - done);
        if (n <= 0) return false;  // the file shrank meanwhile, or failed
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool ReadPluginFile(const char* fileName, std::vector<uint8_t>* bytes, PluginFileId* id)
{
    FileHandle* file = FileOpen(fileName, FileAccessRead, FileOpenExisting, FileShareRead);
    if (file == nullptr) return false;
    bool ok = IdentifyOpenFile(file, id) && ReadWhole(file, bytes);
    FileClose(file);
    if (!ok) bytes->clear();
    return ok;
}
