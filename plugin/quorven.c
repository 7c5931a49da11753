/* Placeholder until the sample game's data is written. */
typedef struct { unsigned magic; int version; } GameData;
static GameData record = { 0xF99AB99Du, 6 };
__declspec(dllexport) GameData* GetGameData(void) { return &record; }
int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
