#include "engine/sound.h"

#include <cstdio>

#include "engine/upcalls.h"

uint8_t pendingSound;

// A requested sound replaces the pending one only when its priority is strictly higher.
static const uint8_t soundPriority[SoundCount] = {
    0,    // SoundStep
    90,   // SoundFall
    20,   // SoundStick
    130,  // SoundUnlock
    40,   // SoundTrap
    50,   // SoundSwitch
    60,   // SoundEliminate
    70,   // SoundDrain
    120,  // SoundTeleport
    10,   // SoundSlide
    95,   // SoundBarrier
    80,   // SoundCover
    95,   // SoundNewBest
    95,   // SoundRecord
    30,   // SoundHeld
    100,  // SoundWater
    110,  // SoundPolarity
};

static bool IsSoundId(int sound)
{
    return sound >= 0 && sound < SoundCount;
}

void RequestSound(int sound)
{
    if (!IsSoundId(sound))
        return;
    if (!IsSoundId(pendingSound) || soundPriority[sound] > soundPriority[pendingSound])
        pendingSound = static_cast<uint8_t>(sound);
}

void PlaySoundNumber(int sound)
{
    if (!UpSoundOn() || !IsSoundId(sound))
        return;
    char fileName[16];
    std::snprintf(fileName, sizeof fileName, "zovaz%02i.wav", sound);
    UpPlayWave(fileName);
}
