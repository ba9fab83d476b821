// Small helpers any level may use: a pronounceable random name, a touch-over-UI test and a
// percentage roll. The overloads without a generator draw from the running world's seeded
// generator, so headless runs stay repeatable.
#pragma once

#include <string>

#include "engine/platform/Random.h"

namespace game {

struct UtilGame {
    // Consonant-vowel pairs, two letters counted per pair whatever the entries' lengths
    // (len 1-2: one pair, 3-4: two, 5-6: three); the first consonant entry in capitals.
    static std::string GenerateName(int len, eng::Random& random);
    static std::string GenerateName(int len);
    // True when at least one current touch lies over a UI element.
    static bool CheckTouchUI();
    // True `valueCheck` per cent of the time: a roll in 0..99 below `valueCheck`.
    static bool GetRandom(int valueCheck, eng::Random& random);
    static bool GetRandom(int valueCheck);
};

}  // namespace game
