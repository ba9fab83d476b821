// The file "notifications.bin" in the data folder: the notifications scheduled and not yet
// delivered, so that a restart knows them. Binary, little-endian:
//
//   "PTNQ"  u16 version (1)  u32 count
//   count x { i32 id  i64 delivery (Unix seconds, UTC)  u8 flags (1 reschedule, 2 badge)
//             i32 badge  6 x (u32 length, UTF-8 bytes): channel, title, body, group,
//             small icon, large icon }
//   u32 CRC-32 of everything before it
//
// Reading is defensive: a wrong mark, version or checksum, a truncated or oversized
// record, or bytes after the end reject the whole file with one reason; nothing in it is
// trusted before the checksum matches. Writing is crash-safe: a temporary file is written
// and flushed, then renamed over the old one, and the folder flushed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/notifications/GameNotification.h"
#include "game/save/FileManager.h"

namespace game {

class PendingNotificationsFile {
public:
    static constexpr const char* kFileName = "notifications.bin";
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kMostNotifications = 4096;
    static constexpr std::size_t kLongestText = 4096;  // bytes

    static std::string encode(const std::vector<PendingNotification>& list);
    // The list, or nothing with `error` saying what is wrong.
    static std::optional<std::vector<PendingNotification>> decode(std::string_view bytes, std::string& error);

    explicit PendingNotificationsFile(FileManager files) : files_(std::move(files)) {}
    // A missing file is an empty list; a damaged one an empty list and one error line
    // (and *damaged set).
    std::vector<PendingNotification> load(bool* damaged = nullptr) const;
    bool save(const std::vector<PendingNotification>& list) const;

private:
    FileManager files_;
};

}  // namespace game
