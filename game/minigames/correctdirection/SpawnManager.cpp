/*
 * Lays the whole table in one pass when the component starts. ChoosePair fills iconsList, and both
 * Deal and PlaceHints draw from it, so it has to run first; when it gives up, the list stays empty
 * and neither of them places anything.
 */
#include "game/minigames/correctdirection/SpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace game {

void SpawnManager::start() {
    ChoosePair();
    Deal();
    PlaceHints();
}

void SpawnManager::ChoosePair() {
    // Without a template of each tag the pair can never be completed: give up at once.
    bool hasLeft = false, hasRight = false;
    for (auto& t : icons) (t.isLeft() ? hasLeft : hasRight) = true;
    if (!hasLeft || !hasRight) return;
    // Draws at random and ignores a tag already held, so either side may come first in iconsList.
    while (iconsList.size() < 2) {
        const IconTemplate& t = icons[std::size_t(world().random().range(0, int(icons.size())))];
        if (t.tag == IconTemplate::kLeftTag && countCheckLeftIcon == 0) {
            iconsList.push_back(t);
            ++countCheckLeftIcon;
        } else if (t.tag == IconTemplate::kRightTag && countCheckRightIcon == 0) {
            iconsList.push_back(t);
            ++countCheckRightIcon;
        }
    }
}

void SpawnManager::Deal() {
    if (iconsList.empty()) return;
    for (int i = 0; i < kCards; ++i) {
        const IconTemplate& t = iconsList[std::size_t(world().random().range(0, int(iconsList.size())))];
        eng::GameObject& card = t.Instantiate(world(), kStack, &gameObject());
        auto* collider = card.getComponent<eng::CircleCollider2D>();
        // The radius is in card units, so both kinds cover 0.66 world units: 2.2 * 0.3 on top, 22
        // * 0.03 in the stack.
        if (i == 0) {
            card.transform().setLocalScale({kTopScale, kTopScale, kTopScale});
            collider->setRadius(kTopRadius);
        } else {
            collider->setRadius(IconTemplate::kRadius);
        }
        // Orders run from 8 for the first card down to 1 for the last; Swipe finds the top card by
        // them.
        setCardOrder(card, count);
        --count;
        cards_.push_back(card.handle());
    }
}

void SpawnManager::PlaceHints() {
    for (const IconTemplate& t : iconsList) {
        eng::GameObject* arrow = (t.isLeft() ? leftArrow : rightArrow).get();
        if (!arrow) continue;
        eng::Vec3 a = arrow->transform().position();
        eng::GameObject& hint = t.Instantiate(world(), {a.x, a.y + 1, 0}, &gameObject());
        hint.transform().setLocalScale({kHintScale, kHintScale, kHintScale});
        // A hint sorts at 20, above each card, so with its collider on a press there would pick up
        // the hint.
        hint.getComponent<eng::CircleCollider2D>()->setEnabled(false);
        setCardOrder(hint, kHintOrder);
        hints_.push_back(hint.handle());
    }
}

}  // namespace game
