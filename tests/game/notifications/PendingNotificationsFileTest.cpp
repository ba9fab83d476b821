// The pending-notifications file: what is written reads back the same, and the reader
// survives anything else (random bytes, random bytes behind a valid header, every
// truncation and every single flipped byte of a good file) by rejecting it with a reason.
#include <gtest/gtest.h>

#include <random>

#include "game/notifications/PendingNotificationsFile.h"

using game::PendingNotification;
using game::PendingNotificationsFile;

namespace {

std::vector<PendingNotification> sample() {
    std::vector<PendingNotification> list;
    for (int i = 0; i < 3; ++i) {
        PendingNotification p;
        p.Notification.Id = 1000 + i;
        p.Notification.Title = "Phone Tales";
        p.Notification.Body = i == 1 ? "TGIF! \xF0\x9F\x8E\x89 ??" : "New message! ?? Reply now!";
        p.Notification.ChannelId = p.Notification.Group = "weekday_reminders";
        p.Notification.SmallIcon = "icon_small";
        p.Notification.LargeIcon = i == 2 ? "" : "icon_large";
        if (i == 0) p.Notification.BadgeNumber = 3;
        p.Notification.DeliveryTime = std::chrono::system_clock::time_point(std::chrono::seconds(1774537200 + i * 3600));
        p.Reschedule = i == 2;
        list.push_back(p);
    }
    return list;
}

TEST(PendingNotificationsFile, WhatIsWrittenReadsBackTheSame) {
    for (const auto& list : {std::vector<PendingNotification>{}, sample()}) {
        std::string error;
        auto back = PendingNotificationsFile::decode(PendingNotificationsFile::encode(list), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, list);
    }
}

TEST(PendingNotificationsFile, EveryTruncationAndEveryFlippedByteIsRejected) {
    const std::string good = PendingNotificationsFile::encode(sample());
    std::string error;
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(PendingNotificationsFile::decode(std::string_view(good).substr(0, n), error)) << n;
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = char(bad[i] ^ 0x01);
        EXPECT_FALSE(PendingNotificationsFile::decode(bad, error)) << i;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(PendingNotificationsFile::decode(good + '\0', error));  // a byte too many
}

TEST(PendingNotificationsFile, RandomInputsAreRejectedWithoutACrash) {
    std::mt19937 gen(20260327);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 600);
    const std::string header = PendingNotificationsFile::encode({}).substr(0, 6);  // mark and version
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes = round % 2 ? header : std::string();
        for (int n = length(gen); n > 0; --n) bytes.push_back(char(byte(gen)));
        std::string error;
        if (PendingNotificationsFile::decode(bytes, error)) ++accepted;
        else EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(accepted, 0);  // without the right checksum nothing gets through
}

TEST(PendingNotificationsFile, HugeCountsAndLengthsBehindAGoodChecksumAreRejected) {
    // A file that is well formed apart from its claims: the checksum is recomputed by
    // encoding, then the claim patched and the checksum made to match again.
    auto withClaim = [](std::size_t offset, std::uint32_t value) {
        std::string b = PendingNotificationsFile::encode(sample());
        b.resize(b.size() - 4);
        for (int i = 0; i < 4; ++i) b[offset + i] = char((value >> (8 * i)) & 0xFF);
        // CRC-32 of the body, as the writer computes it.
        std::uint32_t c = 0xFFFFFFFFu;
        for (unsigned char ch : b) {
            c ^= ch;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        c ^= 0xFFFFFFFFu;
        for (int i = 0; i < 4; ++i) b.push_back(char((c >> (8 * i)) & 0xFF));
        return b;
    };
    std::string error;
    EXPECT_FALSE(PendingNotificationsFile::decode(withClaim(6, 0xFFFFFFFFu), error));  // the count
    EXPECT_FALSE(PendingNotificationsFile::decode(withClaim(6, 4), error));            // one more than there are
    constexpr std::size_t kFirstText = 10 + 4 + 8 + 1 + 4;                              // the first channel length
    EXPECT_FALSE(PendingNotificationsFile::decode(withClaim(kFirstText, 0x7FFFFFFFu), error));
    EXPECT_TRUE(PendingNotificationsFile::decode(withClaim(6, 3), error)) << error;  // the patcher itself is sound
}

}  // namespace
