#include "shell/startup.h"

int main()
{
    WinMain(ShowNormal);
}
