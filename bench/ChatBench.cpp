/*
 * Builds the messenger scene on a headless display, fills its thread with 30 received bubbles and
 * times whole world ticks. The scene is built by the registered callback while the world runs, so
 * ticks must pass between asking for the load and looking up the messenger. Ten more ticks follow
 * the bubbles, so their first frames stay out of the timing.
 */
#include "bench/ChatBench.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderLayer.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/chat/MessageConfigs.h"
#include "game/chat/MessengerScene.h"
#include "game/chat/UIMessenger.h"
#include "game/flow/ContentFolder.h"

namespace bench {

namespace {

constexpr int kBubbles = 30;
const char* kLines[] = {"Where are you? 😡", "At the library, studying 📚 like a good kid",
                        "At midnight? With a DJ? I can hear the music through the phone!", "ok"};

}  // namespace

Figure chatFrame() {
    auto display = eng::Display::open({});
    Figure f{"chat: messenger with a 30-bubble thread", 0};
    std::string error;
    auto content = game::ConversationCatalogue::Load(game::ContentFolderSO{}.file(game::ConversationCatalogue::kIndexFile), error);
    // Without a display or the conversations the figure is returned with its cost still at 0.
    if (!display || !content) return f;
    {
        eng::World world(1);
        auto& rs = world.addSystem<eng::RenderSystem>(*display);
        world.addSystem<eng::UiRenderLayer>(world, rs);
        world.scenes().registerScene("Bench", [&](eng::World& w, eng::Scene&) {
            auto& m = game::buildMessenger(w, *content);
            m.Init(*m.gameObject().getComponent<game::MessageConfigs>()->Get(0));
        });
        world.scenes().loadSceneAsync("Bench");
        // 150 ticks of 1/60 s are 2.5 seconds of game time.
        for (int i = 0; i < 150; ++i) world.tick(1.0 / 60);  // past the pop-up
        if (auto* messenger = world.findObjectOfType<game::UIMessenger>()) {
            for (int i = 0; i < kBubbles; ++i) {
                messenger->_currentDialogueNode.DialogueText = kLines[i % 4];
                messenger->CreateReceiverMessage();
            }
        }
        for (int i = 0; i < 10; ++i) world.tick(1.0 / 60);
        f.microsPerFrame = fastestMicros(15, 60, [&] { world.tick(1.0 / 60); });
        world.shutdown();
    }
    return f;
}

}  // namespace bench
