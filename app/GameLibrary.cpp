// Anchors the game library while its subsystems are being written.
namespace game {
void anchor() {}
}  // namespace game
