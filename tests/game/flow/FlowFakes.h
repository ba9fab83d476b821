// Recording stand-ins for the services the flow calls (save record, analytics,
// attribution, UI manager, ad manager) and a test level kind whose level is won or lost on
// command. Every fake writes to one shared journal so tests can check the order of calls.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/IAdsManager.h"
#include "game/flow/IAnalytics.h"
#include "game/flow/IAttribution.h"
#include "game/flow/IProgressRecord.h"
#include "game/flow/IResultScreens.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/flow/Services.h"

namespace flow_fakes {

using Journal = std::vector<std::string>;

// Counts entries equal to the whole text, not those that contain it, and returns the number as
// text. countOf parses it back to an int for numeric checks.
inline std::string count(const Journal& j, const std::string& entry) {
    int n = 0;
    for (auto& e : j) n += e == entry;
    return std::to_string(n);
}
inline int countOf(const Journal& j, const std::string& entry) { return std::stoi(count(j, entry)); }
// Gives the position of the first equal entry, or -1 when there is none. Since -1 is lower than
// any real position, it also compares as earlier than every entry present.
inline int indexOf(const Journal& j, const std::string& entry) {
    for (std::size_t i = 0; i < j.size(); ++i)
        if (j[i] == entry) return int(i);
    return -1;
}

// The save record: Level, LevelSpecial, Coin, LevelByGameTypes; Save() is journalled with
// the values it would write.
class FakeProgress : public game::IProgressRecord {
public:
    // Keeps a plain pointer to a journal owned elsewhere, so the journal must outlive the fake.
    // The other fakes here follow the same rule.
    explicit FakeProgress(Journal& j) : j_(&j) {}
    // Public so that tests can seed a record before play and read it afterwards without going
    // through the interface. The setters change just these values; a write is visible in the
    // journal only when Save() is called.
    int level = 0, levelSpecial = 0;
    std::int64_t coin = 0;
    std::map<int, int> byKind;
    int saves = 0;

    int Level() const override { return level; }
    void SetLevel(int v) override { level = v; }
    int LevelSpecial() const override { return levelSpecial; }
    void SetLevelSpecial(int v) override { levelSpecial = v; }
    std::int64_t Coin() const override { return coin; }
    void SetCoin(std::int64_t v) override { coin = v; }
    // Tells a kind with no entry (nullopt) from one whose counter is 0. A lookup with operator[]
    // would create the entry and lose that difference.
    std::optional<int> FindLevelByGameType(int kind) const override {
        auto it = byKind.find(kind);
        return it == byKind.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void SetLevelByGameType(int kind, int v) override { byKind[kind] = v; }
    // Journals the whole record each write holds, counters included.
    void Save() override {
        ++saves;
        std::string kinds;
        // std::map iterates in ascending key order, so the text is the same however the counters
        // were set. Entries {1:1, 0:2} become "0:2,1:1", and an empty map gives "kinds={}". Tests
        // compare the complete line, so a change of format here breaks them.
        for (auto [kind, n] : byKind) kinds += (kinds.empty() ? "" : ",") + std::to_string(kind) + ":" + std::to_string(n);
        j_->push_back("save level=" + std::to_string(level) + " special=" + std::to_string(levelSpecial) +
                      " coin=" + std::to_string(coin) + " kinds={" + kinds + "}");
    }

private:
    Journal* j_;
};

class FakeAnalytics : public game::IAnalytics {
public:
    explicit FakeAnalytics(Journal& j) : j_(&j) {}
    void LogLevelStartEvent(const std::string& level) override { j_->push_back("level_start " + level); }
    void LogLevelCompleteEvent(const std::string& level, int t) override {
        j_->push_back("level_complete " + level + " timeplayed=" + std::to_string(t));
    }
    void LogLevelFailEvent(const std::string& level, const std::string& fails) override {
        j_->push_back("level_fail " + level + " failcount=" + fails);
    }
    // The suffix is joined without a space: "20" becomes "level_checkpoint20" and "_special_6"
    // becomes "level_checkpoint_special_6".
    void LogEventCheckPoint(const std::string& suffix) override { j_->push_back("level_checkpoint" + suffix); }

private:
    Journal* j_;
};

class FakeAttribution : public game::IAttribution {
public:
    explicit FakeAttribution(Journal& j) : j_(&j) {}
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        std::string e = name;
        // The values follow the name in key order, each after a space, as in "af_level_achieved
        // level=6".
        for (auto& [k, v] : values) e += " " + k + "=" + v;
        j_->push_back(e);
    }

private:
    Journal* j_;
};

// The switch has no default, so a compiler with switch warnings on can point out a panel kind
// added later. The "?" after it covers a value outside the enumeration.
inline const char* panelName(game::PanelKind p) {
    switch (p) {
        case game::PanelKind::GameWin: return "PanelGameWin";
        case game::PanelKind::GameOver: return "PanelGameOver";
        case game::PanelKind::Map: return "PanelMap";
        case game::PanelKind::Rating: return "PanelRating";
    }
    return "?";
}

class FakeUI : public game::IResultScreens {
public:
    explicit FakeUI(Journal& j) : j_(&j) {}
    void Show(game::PanelKind p) override { j_->push_back(std::string("show ") + panelName(p)); }
    void Hide(game::PanelKind p) override { j_->push_back(std::string("hide ") + panelName(p)); }
    void CheckShowRating() override { j_->push_back("rating check"); }

private:
    Journal* j_;
};

class FakeAds : public game::IAdsManager {
public:
    explicit FakeAds(Journal& j) : j_(&j) {}
    // Starts false, so IsCanShowAOA() answers no until a test sets it.
    bool canShowAOA = false;
    void LoadBanner() override { j_->push_back("banner"); }
    bool IsCanShowAOA() override { return canShowAOA; }
    void ShowAOA() override { j_->push_back("app-open ad"); }

private:
    Journal* j_;
};

struct Fakes {
    // Must stay the first member: members are initialised in declaration order, and each fake
    // below takes the address of this journal. A copied Fakes would share the same fake objects,
    // which would go on writing to the journal of the original.
    Journal journal;
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>(journal);
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>(journal);
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>(journal);
    std::shared_ptr<FakeUI> ui = std::make_shared<FakeUI>(journal);
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>(journal);

    // The interface is named as the template argument so that each fake is installed as the
    // service the flow asks for, not under its own class. It has to run before the flow uses these
    // services.
    void install(eng::World& w) const {
        game::installService<game::IProgressRecord>(w, progress);
        game::installService<game::IAnalytics>(w, analytics);
        game::installService<game::IAttribution>(w, attribution);
        game::installService<game::IResultScreens>(w, ui);
        game::installService<game::IAdsManager>(w, ads);
    }
};

// The level of the test kind: ends when told, through the result its start handed it,
// like every level does.
class TestLevel : public eng::Component {
public:
    // Ends the level through the result handed over at start, the route a real level takes, so
    // calling win() or lose() makes sense only after the starter has filled in result.
    void win() { result.win(); }
    void lose() { result.lose(); }
    game::LevelResult result;
};

// Registers each kind as one that builds an inactive TestLevel object and, when started,
// journals "start <Kind> <counter>" and activates it.
inline void registerTestKinds(eng::World& w, Journal& j, std::vector<game::TypeLevel> kinds) {
    // The start function keeps a reference to j, so the journal must live as long as the
    // registered kinds can be started.
    for (auto k : kinds)
        game::registerLevelKind(
            w, k,
            [](eng::World& world) {
                // The object is switched off before it gets its component and stays so until the
                // start function below has given it a result.
                auto& o = world.createObject("TestLevel");
                o.setActive(false);
                o.addComponent<TestLevel>();
                return &o;
            },
            [&j](eng::GameObject& root, const game::LevelStart& s) {
                // Journalled before activation, so the start line comes ahead of whatever
                // activation itself may journal. The number is the kind's counter, which selects
                // its content.
                j.push_back("start " + game::typeLevelName(s.level.TypeLevel) + " " + std::to_string(s.counter));
                // The result goes in before setActive(true), so the level can already report its
                // end from the moment it is active.
                root.getComponent<TestLevel>()->result = s.result;
                root.setActive(true);
            });
}

// Returns null when no level has been started. Tests that expect no start compare with null, while
// FlowTest::level() dereferences the result and so needs a running level.
inline TestLevel* currentLevel(eng::World& w) { return w.findObjectOfType<TestLevel>(); }

}  // namespace flow_fakes
