// The reminder kinds file: the shipped one loads with a record for each kind, and bad
// files are refused with one message naming the place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/notifications/NotificationConfig.h"

using game::NotificationConfig;
using game::NotiType;

namespace {

// GAME_SOURCE_DIR has to expand to a string literal, since it is joined to the path at compile
// time. The assertion stops the test before an empty result is dereferenced and prints the
// loader's own message. NONE must find no record, so callers can treat it as the absence of a
// reminder kind.
TEST(NotificationConfig, ShippedFileHasARecordForEachKind) {
    std::string error;
    auto records = NotificationConfig::Load(GAME_SOURCE_DIR "/content/notifications.json", error);
    ASSERT_TRUE(records) << error;
    NotificationConfig config;
    config.dataList = *records;
    for (NotiType t : {NotiType::Monday_Thursday, NotiType::Friday, NotiType::Weekend})
        EXPECT_NE(config.FindByType(t), nullptr) << toString(t);
    EXPECT_EQ(config.FindByType(NotiType::NONE), nullptr);
}

// One refused input and a fragment of the error it must produce. The fragment is searched for
// inside the message, so the loader may put other words around it.
struct BadFile {
    const char* text;
    const char* message;
};

class NotificationConfigBadFile : public testing::TestWithParam<BadFile> {};

// The process id in the name keeps test processes running side by side off each other's file. The
// temporary stream is closed at the end of its statement, so the text is on disk before Load opens
// it.
TEST_P(NotificationConfigBadFile, IsRefusedWithOneMessage) {
    auto path = std::filesystem::temp_directory_path() / ("notifications-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << GetParam().text;
    std::string error;
    EXPECT_FALSE(NotificationConfig::Load(path.string(), error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    std::filesystem::remove(path);
}


// Indices in the messages count from zero, so a repeated kind is reported at records[1], the
// second of the pair. The number 1e400 is too large for a double and is expected to fail as
// invalid JSON, not as a bad field.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationConfigBadFile,
    testing::Values(BadFile{"[]", "top level: must be a JSON object"},
                    BadFile{R"({"records": [{"notiType": "Friday", "channelID": "f", "content": []}]})",
                            "records[0].content: must hold at least one text"},
                    BadFile{R"({"records": [{"notiType": "Sunday", "channelID": "f", "content": ["x"]}]})",
                            "records[0].notiType: must be one of"},
                    BadFile{R"({"records": [{"channelID": "f", "content": ["x"]}]})", "notiType: is missing"},
                    BadFile{R"({"records": [{"notiType": "Friday", "content": ["x"]}]})", "channelID"},
                    BadFile{R"({"records": [{"notiType": "Friday", "channelID": "f", "content": ["x"], "colour": 1}]})",
                            "colour"},
                    BadFile{R"({"records": [{"notiType": "Friday", "channelID": "f", "content": ["x"],
                                             "virationPattern": [1e400]}]})", "not valid JSON"},
                    BadFile{R"({"records": [{)" "\"notiType\": \"Friday\", \"channelID\": \"f\", \"title\": \"T\", \"content\": [\"x\"]" R"(},
                                            {)" "\"notiType\": \"Friday\", \"channelID\": \"f\", \"title\": \"T\", \"content\": [\"x\"]" R"(}]})",
                            "records[1].notiType: Friday appears twice"}));

}  // namespace
