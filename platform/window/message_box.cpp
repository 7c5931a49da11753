#include "platform/window/message_box.h"

#include <cstdio>

// Stand-in until the Qt boxes exist: reports on standard error and answers OK or No.
static MsgBoxHook hook;

int MsgBoxShow(const char* text, const char* caption, MsgBoxKind kind)
{
    if (hook)
        return hook(text, caption, kind);
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxNo;
}

void MsgBoxSetHook(MsgBoxHook h)
{
    hook = h;
}
