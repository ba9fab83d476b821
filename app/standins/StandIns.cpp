/*
 * Lets the game run through levels and results that have no screens of their own, and can press
 * the buttons by itself. installStandIns() stores the autoplay flag in an asset of the world,
 * registers a card for level kinds that lack an entry, and supplies or wraps the result screens.
 * The cards read the flag when they are shown and, if it is set, get an Autopress that acts after
 * a delay. Call it after the real kinds and services are in place, since it decides by what it
 * finds.
 */
#include "app/standins/StandIns.h"

#include <functional>
#include <memory>
#include <string>

#include "app/standins/StandInCard.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/IResultScreens.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/flow/Services.h"
#include "game/flow/TypeLevel.h"
#include "game/ui/PanelGameOver.h"
#include "game/ui/PanelGameWin.h"
#include "game/ui/PanelMap.h"
#include "game/ui/PanelSpecialLevel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIManagerService.h"

namespace app {

namespace {

constexpr int kCardOrder = 500;
constexpr float kAutoplayDelay = 1.5f;

// How the stand-ins behave for this run.
struct StandInStateSO : eng::DataAsset {
    bool autoplay = false;
    int levelsAutoplayed = 0;  // even: win the next stand-in level, odd: lose it
};

// The flag and the win/lose counter live with the world's assets, so the level cards and the
// result cards see the same state.
StandInStateSO& state(eng::World& w) { return w.assets().get<StandInStateSO>("StandIns"); }

// Presses a card's action after a wait, once.
class Autopress : public eng::Component {
public:
    explicit Autopress(std::function<void()> action) : action_(std::move(action)) {}
    void setDelay(float s) { delay_ = s; }

protected:
    void start() override { startRoutine(run()); }

private:
    // The delay is read once, when the routine begins, so setDelay() has to be called right after
    // the component is added.
    eng::Routine run() {
        co_await eng::WaitSeconds{delay_};
        action_();
    }
    std::function<void()> action_;
    float delay_ = kAutoplayDelay;
};

// Runs `action` and takes the card down.
std::function<void()> andClose(eng::GameObject& card, std::function<void()> action) {
    // A handle is kept because the card may be gone by the time this runs; then the destroy is
    // skipped and the action still happens. The card goes first, so that what the action brings up
    // does not appear behind it.
    auto h = card.handle();
    return [h, action = std::move(action)] {
        if (h) h->destroy();
        action();
    };
}

// The manager is looked up at the press, not when the card is built; with none present the press
// does nothing.
void reload() {
    if (auto* m = game::GamePlayManager::I()) m->ReloadGame();
}

void showStandInLevel(const game::LevelStart& s) {
    std::string kind = game::typeLevelName(s.level.TypeLevel);
    eng::log::info("Stand-in level for \"" + kind + "\"");
    // The result callbacks are copied into the lambdas: they run at a later press, when the
    // LevelStart behind the reference may no longer exist.
    auto win = [r = s.result] { r.win(); };
    auto lose = [r = s.result] { r.lose(); };
    auto& card = buildCard(s.world, "StandInLevel",
                           {"🚧", kind + " level", "This level is a stand-in for now.\nSkip it, or lose it to retry.",
                            {"Skip", win, true}, {"Lose", lose, false}},
                           kCardOrder);
    auto& st = state(s.world);
    if (st.autoplay) {
        // The old value decides: 0 wins, 1 loses, 2 wins. The counter moves only under autoplay,
        // so levels played by hand do not shift the pattern.
        bool winNext = st.levelsAutoplayed++ % 2 == 0;
        // Two lambdas have no common type, so one side is wrapped in std::function to make the
        // conditional compile.
        card.addComponent<Autopress>(andClose(card, winNext ? std::function<void()>(win) : lose));
    }
}

class StandInResults final : public game::IResultScreens {
public:
    explicit StandInResults(eng::World& w) : world_(&w) {}

    void Show(game::PanelKind panel) override {
        CardContent c;
        switch (panel) {
            case game::PanelKind::GameWin: c = {"🎉", "Level complete!", "On to the next one.", {"Next", reload}, {}}; break;
            case game::PanelKind::Map: c = {"💬", "Chat won!", "The story goes on.", {"Next", reload}, {}}; break;
            case game::PanelKind::GameOver: c = {"😵", "Level failed", "Give it another go.", {"Try again", reload}, {}}; break;
            // No card is shown for a rating request, so nothing waits to be closed.
            case game::PanelKind::Rating: return;
        }
        // One order higher than the level's card, 501 against 500, so the result lies on top if
        // both are up.
        auto& card = buildCard(*world_, "StandInResult", c, kCardOrder + 1);
        if (state(*world_).autoplay) card.addComponent<Autopress>(andClose(card, reload));
    }
    void Hide(game::PanelKind) override {}
    void CheckShowRating() override {}

private:
    eng::World* world_;
};

// With autoplay, the game's own result panels are pressed like the cards: next on the win
// panel and the map, try again once it shows on the game-over panel, no thanks on the
// special-level offer.
class AutoplayResults final : public game::IResultScreens {
public:
    AutoplayResults(eng::World& w, std::shared_ptr<game::IResultScreens> panels) : world_(&w), panels_(std::move(panels)) {}

    void Show(game::PanelKind panel) override {
        // The real panel is shown first; the presses below are only scheduled, and fire on their
        // own later.
        panels_->Show(panel);
        using namespace game::ui;
        switch (panel) {
            case game::PanelKind::GameWin: press<PanelGameWin>(kAutoplayDelay, &PanelGameWin::Next_OnClick); break;
            case game::PanelKind::GameOver:
                // The button appears after kTryAgainDelay, so the press comes half a second later
                // than that.
                press<PanelGameOver>(PanelGameOver::kTryAgainDelay + 0.5f, &PanelGameOver::Next_OnClick);
                break;
            // Both presses are scheduled because the special-level offer may or may not be up.
            // Each checks its own panel when its time comes, so the one without a visible panel
            // has no effect.
            case game::PanelKind::Map:
                press<PanelMap>(kAutoplayDelay, &PanelMap::Next_OnClick);
                press<PanelSpecialLevel>(kAutoplayDelay + PanelSpecialLevel::kNoThanksDelay + 0.5f,
                                         &PanelSpecialLevel::NoThanks_OnClick);
                break;
            case game::PanelKind::Rating: break;
        }
    }
    void Hide(game::PanelKind panel) override { panels_->Hide(panel); }
    void CheckShowRating() override {}  // a rating request would wait for a person

private:
    template <class P>
    void press(float delay, void (P::*handler)()) {
        auto& presser = world_->createObject("AutoplayPress");
        // The panel is fetched by type at the moment of the press. No UI manager, no such panel or
        // a hidden one means no press, so a panel a person has already closed is not pressed
        // again.
        presser.addComponent<Autopress>([handler] {
            auto* ui = game::ui::UIManager::I();
            P* p = ui ? ui->Get<P>() : nullptr;
            if (p && p->gameObject().activeInHierarchy()) (p->*handler)();
        }).setDelay(delay);
    }

    eng::World* world_;
    std::shared_ptr<game::IResultScreens> panels_;
};

}  // namespace

void installStandIns(eng::World& world, bool autoplay, bool everyKind) {
    state(world).autoplay = autoplay;
    auto& registry = world.assets().get<game::LevelKindRegistrySO>(game::LevelKindRegistrySO::kAssetName);
    for (int v = 0; v < game::kTypeLevelCount; ++v) {
        // Dereferenced unchecked: this relies on every value from 0 to kTypeLevelCount - 1 naming
        // a kind.
        auto kind = *game::typeLevelFromValue(v);
        if (everyKind || !registry.Has(kind))
            game::registerLevelKind(
                world, kind,
                [](eng::World& w) {
                    auto& root = w.createObject("StandInLevel Root");  // the card comes at the start
                    root.setActive(false);
                    return &root;
                },
                [](eng::GameObject&, const game::LevelStart& s) { showStandInLevel(s); });
    }
    // Three cases. With no result screens the cards serve, and handle autoplay themselves. The
    // game's own panels are wrapped, but only under autoplay. Any other service is left alone, and
    // that includes an AutoplayResults from an earlier call, which is not a UIManagerService and
    // so is not wrapped twice.
    auto* panels = game::findService<game::IResultScreens>(world);
    if (!panels) game::installService<game::IResultScreens>(world, std::make_shared<StandInResults>(world));
    else if (autoplay && dynamic_cast<game::ui::UIManagerService*>(panels))
        game::installService<game::IResultScreens>(
            world, std::make_shared<AutoplayResults>(world, std::make_shared<game::ui::UIManagerService>()));
}

}  // namespace app
