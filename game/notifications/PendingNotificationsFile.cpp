/*
 * Saves the pending notifications as one checksummed block of bytes and reads them back. encode
 * and decode are mirror images: the field order in encode must match readOne, and a change to
 * either needs the other and probably a new kVersion. load wraps decode and turns any failure into
 * an empty list, while save wraps encode and replaces the file through a temporary one.
 */
#include "game/notifications/PendingNotificationsFile.h"

#include <array>
#include <cstring>

#include "engine/platform/Log.h"

namespace game {

namespace {

constexpr std::string_view kMark = "PTNQ";
// Mark, version and count take 10 bytes, so with the checksum a file without records is exactly 14
// bytes long.
constexpr std::size_t kHeader = 4 + 2 + 4, kChecksum = 4;
constexpr std::uint8_t kReschedule = 1, kHasBadge = 2;

// Standard reflected CRC-32, one table lookup per byte. The table is built on the first call and
// kept. Empty input gives 0, because the starting value and the final XOR cancel out.
std::uint32_t crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

template <class T>
void put(std::string& out, T v) {
    // Made unsigned so that negative values shift as plain bits. A 16-bit 258 is written as the
    // bytes 2, 1, and a 32-bit -1 as four bytes of 255.
    auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(char((u >> (8 * i)) & 0xFF));
}

void putText(std::string& out, const std::string& s) {
    put(out, std::uint32_t(s.size()));
    out += s;
}

// Reads forward through the bytes; every read checks the length first.
class Cursor {
public:
    explicit Cursor(std::string_view b) : b_(b) {}
    template <class T>
    bool get(T& v) {
        // at_ never passes the end, so this subtraction cannot wrap, whereas adding an untested
        // length to at_ might.
        if (b_.size() - at_ < sizeof(T)) return false;
        std::make_unsigned_t<T> u = 0;
        // The cast to uint8_t stops a char of 128 or more from being sign-extended into the higher
        // bytes.
        for (std::size_t i = 0; i < sizeof(T); ++i) u |= std::make_unsigned_t<T>(std::uint8_t(b_[at_ + i])) << (8 * i);
        at_ += sizeof(T);
        v = static_cast<T>(u);
        return true;
    }
    bool text(std::string& s) {
        std::uint32_t n = 0;
        // The length is checked against the limit and the bytes left before anything is copied, so
        // a damaged length cannot cause a huge allocation.
        if (!get(n) || n > PendingNotificationsFile::kLongestText || b_.size() - at_ < n) return false;
        s.assign(b_.substr(at_, n));
        at_ += n;
        return true;
    }
    bool atEnd() const { return at_ == b_.size(); }

private:
    // A view only: the bytes given to the constructor must outlive the cursor.
    std::string_view b_;
    std::size_t at_ = 0;
};

bool readOne(Cursor& c, PendingNotification& p) {
    GameNotification& n = p.Notification;
    std::int32_t id = 0, badge = 0;
    std::int64_t delivery = 0;
    std::uint8_t flags = 0;
    // The badge is read whether or not its flag is set, so each record starts with the same 17
    // bytes: 4 + 8 + 1 + 4.
    if (!c.get(id) || !c.get(delivery) || !c.get(flags) || !c.get(badge)) return false;
    // Any bit other than the two known ones rejects the record: flags 3 passes, 4 does not.
    if (flags & ~(kReschedule | kHasBadge)) return false;
    // Seconds within ten thousand years either way keep the time point in range.
    constexpr std::int64_t kFar = 10000LL * 366 * 86400;
    if (delivery < -kFar || delivery > kFar) return false;
    for (std::string* s : {&n.ChannelId, &n.Title, &n.Body, &n.Group, &n.SmallIcon, &n.LargeIcon})
        if (!c.text(*s)) return false;
    n.Id = id;
    n.DeliveryTime = std::chrono::system_clock::time_point(std::chrono::seconds(delivery));
    if (flags & kHasBadge) n.BadgeNumber = badge;
    p.Reschedule = flags & kReschedule;
    return true;
}

}  // namespace

std::string PendingNotificationsFile::encode(const std::vector<PendingNotification>& list) {
    std::string out(kMark);
    put(out, kVersion);
    put(out, std::uint32_t(list.size()));
    for (const PendingNotification& p : list) {
        const GameNotification& n = p.Notification;
        put(out, std::int32_t(n.Id.value_or(0)));
        // Fractions of a second are dropped here, so a time of 10.9 s comes back as 10 s.
        put(out, std::int64_t(std::chrono::duration_cast<std::chrono::seconds>(n.DeliveryTime.time_since_epoch()).count()));
        // The flag is what tells a badge of 0 from no badge, since both write 0 in the badge
        // field.
        put(out, std::uint8_t((p.Reschedule ? kReschedule : 0) | (n.BadgeNumber ? kHasBadge : 0)));
        put(out, std::int32_t(n.BadgeNumber.value_or(0)));
        // Texts are cut to the limit that Cursor::text enforces, or one long text would make
        // decode reject the whole file. The cut counts bytes: 5000 become 4096.
        for (const std::string* s : {&n.ChannelId, &n.Title, &n.Body, &n.Group, &n.SmallIcon, &n.LargeIcon})
            putText(out, s->size() > kLongestText ? s->substr(0, kLongestText) : *s);
    }
    // The checksum is computed before put appends it, so it covers everything up to this point.
    put(out, crc32(out));
    return out;
}

std::optional<std::vector<PendingNotification>> PendingNotificationsFile::decode(std::string_view bytes,
                                                                              std::string& error) {
    auto fail = [&error](const char* why) {
        error = why;
        return std::nullopt;
    };
    // This check guarantees the mark, version, count and checksum are present, which is why the
    // results of those reads are not tested below.
    if (bytes.size() < kHeader + kChecksum) return fail("is truncated (shorter than its header)");
    if (bytes.substr(0, 4) != kMark) return fail("is not a notifications file (wrong mark)");
    Cursor tail(bytes.substr(bytes.size() - kChecksum));
    std::uint32_t stored = 0;
    tail.get(stored);
    std::string_view body = bytes.substr(0, bytes.size() - kChecksum);
    Cursor c(body.substr(4));
    std::uint16_t version = 0;
    c.get(version);
    if (version != kVersion) return fail("has an unknown version");
    if (crc32(body) != stored) return fail("is damaged or truncated (checksum mismatch)");
    std::uint32_t count = 0;
    c.get(count);
    // Tested before reserve, so the count cannot ask for more memory than the limit allows.
    if (count > kMostNotifications) return fail("holds more notifications than allowed");
    std::vector<PendingNotification> out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        PendingNotification p;
        if (!readOne(c, p)) return fail("has a damaged record");
        out.push_back(std::move(p));
    }
    // c ends where the checksum begins, so the last record must stop exactly there.
    if (!c.atEnd()) return fail("has bytes after its last record");
    return out;
}

std::vector<PendingNotification> PendingNotificationsFile::load(bool* damaged) const {
    if (damaged) *damaged = false;
    if (!files_.IsExists(kFileName)) return {};
    auto read = files_.ReadQuietly(kFileName);
    // Holds the read failure, or stays empty for decode to fill in.
    std::string error = read.ok() ? std::string() : "cannot be read (" + read.error.message() + ")";
    if (read.ok())
        if (auto list = decode(read.value, error)) return *list;
    eng::log::error(files_.FullPath(kFileName) + " " + error + "; starting with no pending notifications");
    if (damaged) *damaged = true;
    return {};
}

bool PendingNotificationsFile::save(const std::vector<PendingNotification>& list) const {
    const std::string temp = std::string(kFileName) + ".tmp";
    // If either step fails, the old file stays in place and the temporary one is removed. False
    // can also mean that only the folder sync failed, after the new file had replaced the old.
    if (!files_.WriteToFile(temp, encode(list)) || !files_.MoveFile(temp, kFileName)) {
        files_.DeleteQuietly(temp);
        return false;
    }
    return files_.SyncFolder();
}

}  // namespace game
