#pragma once
// Reading a DLL file of the working folder.

#include <cstdint>
#include <vector>

// Tells two names of one file apart from two files.
struct PluginFileId {
    uint64_t device;
    uint64_t inode;
};

// Reads the whole file `fileName` (a plain name of the working folder, letter case ignored, as
// the file functions take it) into `bytes`, at most kMaxPluginFileSize bytes, and tells which file
// it was. False when it cannot be opened or read whole, or is larger.
bool ReadPluginFile(const char* fileName, std::vector<uint8_t>* bytes, PluginFileId* id);

constexpr uint64_t kMaxPluginFileSize = 128u << 20;
