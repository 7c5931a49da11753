#pragma once
// Sounds of game events: the pending sound of the step being made and the wave-file playback.

#include <cstdint>

enum SoundId : uint8_t {
    SoundStep = 0,
    SoundFall = 1,
    SoundStick = 2,
    SoundUnlock = 3,
    SoundTrap = 4,
    SoundSwitch = 5,
    SoundEliminate = 6,
    SoundDrain = 7,
    SoundTeleport = 8,
    SoundSlide = 9,
    SoundBarrier = 10,
    SoundCover = 11,
    SoundNewBest = 12,
    SoundRecord = 13,
    SoundHeld = 14,
    SoundWater = 15,
    SoundPolarity = 16,
};
constexpr int SoundCount = 17;

// The sound of the step or slide round being made; reset to SoundStep at each step.
extern uint8_t pendingSound;

// Makes `sound` pending when its priority is strictly higher than the pending one's.
// Numbers outside 0..16 are ignored.
void RequestSound(int sound);

// Plays "zovaz%02i.wav" of the working folder asynchronously when the sound setting is on;
// nothing when it is off, when the file is missing or for numbers outside 0..16.
void PlaySoundNumber(int sound);
