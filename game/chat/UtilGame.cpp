/*
 * Offers random names, percentage chances and a test for touches on the interface. The random
 * functions come in pairs: one draws from a given generator, which makes results repeatable, and
 * the other borrows the current world's.
 */
#include "game/chat/UtilGame.h"

#include <array>
#include <cctype>
#include <random>
#include <string_view>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {

// "l" is listed twice on purpose: it is drawn twice as often.
constexpr std::array<std::string_view, 22> kConsonants = {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "l",
                                                          "n", "p", "q", "r", "s", "sh", "zh", "t", "v", "w", "x"};
constexpr std::array<std::string_view, 7> kVowels = {"a", "e", "i", "o", "u", "ae", "y"};

template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& table, eng::Random& random) {
    // The upper bound is exclusive, so N itself is never an index.
    return table[std::size_t(random.range(0, int(N)))];
}

// The running world's generator; a tool without a world gets a fresh, unseeded one.
template <class F>
auto withWorldRandom(F&& use) {
    if (eng::World* w = eng::World::current()) return use(w->random());
    eng::Random fresh{std::random_device{}()};
    return use(fresh);
}

}  // namespace

std::string UtilGame::GenerateName(int len, eng::Random& random) {
    std::string name(pick(kConsonants, random));
    // The whole first entry is raised, so "sh" opens a name as "SH".
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    name += pick(kVowels, random);
    // Each pair counts as two letters even if it is longer: a len of 5 gives three pairs, and 2 or
    // less gives one.
    for (int count = 2; count < len; count += 2) {
        name += pick(kConsonants, random);
        name += pick(kVowels, random);
    }
    return name;
}

std::string UtilGame::GenerateName(int len) { return withWorldRandom([len](eng::Random& r) { return GenerateName(len, r); }); }

bool UtilGame::CheckTouchUI() {
    eng::World* w = eng::World::current();
    if (!w) return false;
    auto* events = w->system<eng::EventSystem>();
    if (!events) return false;
    // One touch over the interface is enough, whatever the others do.
    for (const eng::Touch& t : w->input().touches())
        if (events->isPointerOverUi(t.position)) return true;
    return false;
}

// The draw is 0 to 99, so 30 succeeds 30 times in 100, 0 or less never and 100 or more always.
bool UtilGame::GetRandom(int valueCheck, eng::Random& random) { return random.range(0, 100) < valueCheck; }

bool UtilGame::GetRandom(int valueCheck) { return withWorldRandom([valueCheck](eng::Random& r) { return GetRandom(valueCheck, r); }); }

}  // namespace game
