#pragma once
// Levels with room to play for the tests, the fuzzer and the benchmarks that play at random: the
// sample game's level and small levels that hold every element. Rows in the cell syntax of
// level_builder.h. Header-only, so that the benchmarks can use it without the test helpers.

#include <string>
#include <vector>

using Rows = std::vector<std::string>;

// The level of the sample game QUORVEN (record version 6), as the sample plug-in holds it.
inline const Rows& SampleLevelRows()
{
    static const Rows rows{
        "6A 63 63 63 63 63 6B 63 63 63 63 63 6B 63 63 63 63 63 69",
        "6C F0.31 40.32 51.33 E0.34 70.35 6C 28 28 26.71 28 28 6C 48.36 E0.37 21 E0.38 48.39 6C",
        "6C 40.3A 51.3B 2A 51.3C E0.3D 6C 28 28 28 28 28 6C 4C.36 21 21 21 4C.39 6C",
        "6C 51.3E 2A 48.3F 2A 51.40 6C 24 23 23 23 24 6C 44.36 E0.41 21 E0.42 44.39 6C",
        "6C 2A 42.3F 45.3F 48.43 2A 6C 24 23 23 23 24 6C 54.44 54.44 54.44 54.44 54.44 6C",
        "6C 42.45 43.45 41.45 46.43 41.43 6C 5A.46 5B.46 5B.46 5B.46 59.46 6C 42.47 49.47 27 4A.48 "
        "41.48 6C",
        "6C 48.49 42.4A 49.4A 42.4B 49.4B 6C 5E.46 5F.46 5F.46 5F.46 5D.46 6C 48.4C 44.47 3F.4D "
        "44.48 40.4E 6C",
        "6C 46.49 41.49 46.4A 41.4A 44.4B 6C 56.46 57.46 57.46 57.46 55.46 6C 44.4C 42.4F 41.4F "
        "42.50 41.50 6C",
        "6C 27 32 33 31 27 6C 27 32 33 31 27 6C 27 32 33 31 27 6C",
        "6C 5A.51 59.51 5A.52 59.52 48.53 64 20 52.54 20 52.55 20 64 20 51.56 20 51.57 20 6C",
        "6C 56.51 55.51 56.52 55.52 46.53 41.53 51.58 20 51.59 20 51.5A 48.5B 52.5C 20 52.5D 20 "
        "52.5E 6C",
        "6C 51.5F 48.30 20 51.60 5A.61 59.61 20 B2.62 B3.62 B1.62 20 44.5B 20 B2.63 B3.63 B1.63 20 "
        "6C",
        "6C 42.30 4F.30 41.30 20 56.61 55.61 51.64 20 51.65 20 51.66 48.72 52.67 20 52.68 20 52.69 "
        "6C",
        "6C F0.6A 44.30 20 51.6B 42.6C 41.6C 20 52.6D 20 52.6E 20 44.72 20 51.6F 20 51.70 20 6C",
        "66 63 63 63 63 63 63 63 63 63 63 63 63 63 63 63 63 63 65",
    };
    return rows;
}

// Open ground with an element of every kind, two master-piece cells and two destinations
// (record version 6).
inline const Rows& PlaygroundRows()
{
    static const Rows rows{
        "40.31 40.31 20 24 24 24 20 90.32 20 21 20 B0.33",
        "20 20 51.34 20 52.35 20 20 90.36 20 20 3F.37 20",
        "54.38 20 20 23 20 20 70.39 20 23 20 20 C0.3A",
        "20 20 20 20 25 20 20 28 28 20 D0.3B 20",
        "21 42.21 41.21 20 20 27 20 20 20 20 20 20",
        "20 20 20 E0.3C 26 20 50.3D 20 A0 20 20 F0.3E",
        "20 54.3F 54.3F 20 20 29 2A 20 30 20 10 20",
        "20 20 20 20 24 24 24 20 20 20 20 40.40",
    };
    return rows;
}

// Lines of single hover blocks in a level of record version 3 (legacy mode).
inline const Rows& LegacyHoverRows()
{
    static const Rows rows{
        "40.31 90.32 90.33 20 20 20 21",
        "20 20 20 20 90.34 20 20",
        "40.30 20 90.35 90.36 20 20 20",
        "20 20 20 90.37 20 20 20",
    };
    return rows;
}
