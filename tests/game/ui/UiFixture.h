// A gameplay scene with the session, the save record (fake), the sound and haptic
// facades, a recording ad mediation fake and a UI manager, for the panel tests.
#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"
#include "game/events/ChannelNames.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/IAdsMediation.h"
#include "game/flow/IInAppReview.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/Services.h"
#include "game/flow/Static.h"
#include "game/save/DataManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/FlowFakes.h"
#include "tests/support/TestWorld.h"

namespace ui_test {

using flow_fakes::Journal;

// Journals every call; a rewarded advertisement grants its reward only when told to.
class FakeMediation : public game::IAdsMediation {
public:
    // Borrows the journal, which must outlive this object.
    explicit FakeMediation(Journal& j) : j_(&j) {}
    bool grantRewards = false;
    // Journals first and then calls `done` before returning, so whatever `done` journals comes
    // after the advertisement, and the caller's flow goes on without a frame passing.
    void ShowInterstitial(std::function<void()> done, const std::string&, bool ignoreCapping) override {
        j_->push_back(std::string("interstitial") + (ignoreCapping ? " ignoring capping" : ""));
        done();
    }
    // Without a grant the callback is dropped, as when a player gets no reward; the journal entry
    // is the same either way.
    void ShowRewarded(std::function<void()> reward, const std::string&) override {
        j_->push_back("rewarded");
        if (grantRewards) reward();
    }
    void LoadAndShowMREC(game::AdViewPosition p) override {
        // Any position other than Centered is journaled as the bottom one.
        j_->push_back(p == game::AdViewPosition::Centered ? "mrec centred" : "mrec bottom");
    }
    void HideMRec() override { j_->push_back("hide mrec"); }
    void ShowBanner() override { j_->push_back("show banner"); }
    void HideBanner() override { j_->push_back("hide banner"); }

private:
    Journal* j_;
};

// Writes to the same journal as the advertisements, so tests can check the order of the prompt
// among them.
class FakeReview : public game::IInAppReview {
public:
    explicit FakeReview(Journal& j) : j_(&j) {}
    void StartRequestReview() override { j_->push_back("review prompt"); }

private:
    Journal* j_;
};

// Builds the shared scene in SetUp; a derived fixture that overrides SetUp has to call this one
// first, since the pointers below are null until then.
class UiTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        // Fakes and services go in before any scene object, so they are in place when the
        // components first run.
        fakes.install(world());
        game::installService<game::IAdsMediation>(world(), ads);
        game::installService<game::IInAppReview>(world(), review);
        makeScene("Gameplay");
        data = &make("DataManager").addComponent<game::DataManager>();
        manager = &make("GamePlayManager").addComponent<game::GamePlayManager>();
        manager->_onGameReload = &world().assets().get<game::VoidEventChannelSO>(game::channels::kGameReload);
        // Turns reload events into journal entries, which puts them in sequence with
        // advertisements and review prompts.
        reloads_ = manager->_onGameReload->OnEventRaised.add([this] { journal().push_back("reload"); });
        controller = &make("GamePlayController").addComponent<game::GamePlayController>();
        make("HapticManager").addComponent<game::HapticManager>();
        make("SoundManager").addComponent<game::SoundManager>();
        frame();  // the session starts
    }

    Journal& journal() { return fakes.journal; }
    void clearJournal() { journal().clear(); }
    std::size_t countOf(const std::string& e) const { return std::size_t(flow_fakes::countOf(fakes.journal, e)); }

    // The level being played is of `kind`.
    void playing(game::TypeLevel kind) {
        auto& info = world().assets().get<game::LevelInfoSO>("ui test level");
        info.TypeLevel = kind;
        // The controller gets only a pointer; the asset store keeps the object.
        controller->LevelInfo = &info;
    }

    // A panel root under `parent` (a rect filling its parent), active or not.
    template <class P>
    P& panel(eng::GameObject& parent, const std::string& name, bool active = false) {
        auto& o = make(name, &parent);
        o.addComponent<eng::RectTransform>();
        // Set before the component is added, so by default the panel class is added to an inactive
        // object.
        o.setActive(active);
        return o.addComponent<P>();
    }
    // SetUp adds no UI manager; a test calls this itself, when its root is ready.
    game::ui::UIManager& managerOn(eng::GameObject& root) { return root.addComponent<game::ui::UIManager>(); }

    // Must stay above `ads` and `review`: members are initialised in declaration order, and both
    // take a reference to this one's journal.
    flow_fakes::Fakes fakes;
    std::shared_ptr<FakeMediation> ads = std::make_shared<FakeMediation>(fakes.journal);
    std::shared_ptr<FakeReview> review = std::make_shared<FakeReview>(fakes.journal);
    game::DataManager* data = nullptr;
    game::GamePlayManager* manager = nullptr;
    game::GamePlayController* controller = nullptr;

private:
    // Kept as a member so the connection lasts as long as the test. Declared after `fakes`, it is
    // destroyed before the journal its listener writes to.
    eng::Multicast<>::Connection reloads_;
};

}  // namespace ui_test
