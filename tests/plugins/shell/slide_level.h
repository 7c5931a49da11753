/* The level the shell test games are made of, 5 x 3: the master piece at the top-left, its
   destination three cells to the right, a wall of frame cells on the right and at the bottom. A
   game holds one copy of each array and points every such level at it. */

#ifndef ZOVAZ_TESTS_PLUGINS_SHELL_SLIDE_LEVEL_H
#define ZOVAZ_TESTS_PLUGINS_SHELL_SLIDE_LEVEL_H

#define SLIDE_MAP                        \
    {                                    \
        0x40, 0x20, 0x20, 0x21, 0x60,    \
        0x20, 0x20, 0x20, 0x20, 0x60,    \
        0x60, 0x60, 0x60, 0x60, 0x60,    \
    }

#define SLIDE_PIECES                     \
    {                                    \
        0x21, 0x20, 0x20, 0x20, 0x20,    \
        0x20, 0x20, 0x20, 0x20, 0x20,    \
        0x20, 0x20, 0x20, 0x20, 0x20,    \
    }

#endif
