// Forward declarations of the objects, components, scenes and the world module, for headers that
// only name these types.
#pragma once

namespace eng {
class AssetRegistry;
class Component;
class GameObject;
class Scene;
class SceneManager;
class SceneRaycaster;
class ServiceRegistry;
class Transform;
class World;
class WorldSystem;
}  // namespace eng
