#include "shell/startup.h"
#include "texts/texts.h"

// Each edition's program is this file built with its code; the plain build is the English one.
#ifndef ZOVAZ_EDITION
#define ZOVAZ_EDITION "en"
#endif

int main()
{
    if (const Edition* chosen = FindEdition(ZOVAZ_EDITION))
        edition = chosen;
    WinMain(ShowNormal);
}
