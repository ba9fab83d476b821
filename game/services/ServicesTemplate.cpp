/*
 * Supplies the recipe for the services object and starts the bootstrap that uses it. The recipe is
 * stored in the template asset before the bootstrap runs, so it is already in place by then. When
 * run, it fills the flow's service slots, adds the service components and connects the reminders
 * to their configuration and notifications manager.
 */
#include "game/services/ServicesTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/flow/ContentFolder.h"
#include "game/flow/Services.h"
#include "game/notifications/GameNotificationsManager.h"
#include "game/notifications/NotificationConfig.h"
#include "game/notifications/NotificationManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsSlot.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/InAppReview.h"
#include "game/services/InAppReviewSlot.h"
#include "game/services/ObjectTemplateSO.h"

namespace game {

namespace {

// The reminder kinds from content/notifications.json, read once per run.
const NotificationConfig& notificationConfig(eng::World& w) {
    // A reference to the shared asset, whose non-empty list marks it as already read. After a
    // failed load the list stays empty, so the next call tries again.
    auto& config = w.assets().get<NotificationConfig>(NotificationConfig::kAssetName);
    if (!config.dataList.empty()) return config;
    std::string error;
    auto path = w.assets().get<ContentFolderSO>(ContentFolderSO::kAssetName).file("notifications.json");
    if (auto records = NotificationConfig::Load(path, error)) config.dataList = std::move(*records);
    else eng::log::error(error + "; no reminders are scheduled");
    return config;
}

void buildServices(eng::World& w, eng::GameObject& obj) {
    // A slot is filled only when empty, which keeps an implementation installed earlier.
    if (!findService<IAnalytics>(w)) installService<IAnalytics>(w, std::make_shared<AnalyticsSlot>());
    if (!findService<IInAppReview>(w)) installService<IInAppReview>(w, std::make_shared<InAppReviewSlot>());
    obj.addComponent<AnalyticsManager>();
    obj.addComponent<FirebaseManager>();
    obj.addComponent<FacebookManager>();
    obj.addComponent<InAppReview>();
    auto& notifications = obj.addComponent<GameNotificationsManager>();
    auto& reminders = obj.addComponent<NotificationManager>();
    // A pointer into the registry's asset, not a copy, so the asset has to outlive the component.
    reminders.data = &notificationConfig(w);
    reminders.manager = notifications.handle<GameNotificationsManager>();
}

}  // namespace

void registerServicesTemplate(eng::World& world) {
    world.assets().get<ObjectTemplateSO>(Bootstrapper3rd::kTemplateName).build = buildServices;
}

void registerServices(eng::World& world) {
    registerServicesTemplate(world);
    Bootstrapper3rd::Execute(world);
}

}  // namespace game
