#include <cstdio>

// The window and its screens are not built yet; the play folder already holds the plug-in.
int main()
{
    std::puts("wintlm: the game window is not built yet; the play folder holds the sample plug-in.");
    return 0;
}
