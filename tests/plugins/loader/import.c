/* A plug-in that imports a function of another library. */
__declspec(dllimport) int HelperValue(void);

int GetGameData(void) { return HelperValue(); }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
