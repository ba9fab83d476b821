// Where the analytics and attribution stand-ins put what they are sent: one JSON object
// per line appended to a file in the data folder, and one information line in the log
// (deployment values redacted). A file that cannot be written costs one error line, once;
// without a data folder only the log line is written. The file is never opened through a
// link and keeps one previous file ("name.1") once it reaches its size limit.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/RotatingFile.h"

namespace eng::sdk {

struct SdkContext;

class EventJournal {
public:
    EventJournal(const SdkContext& ctx, std::string fileName, std::string logPrefix,
                 std::uint64_t sizeLimit = RotatingFile::kDefaultLimit);

    // Appends `record` (a "time" field is added first) and logs `logPrefix + summary`.
    void write(const nlohmann::ordered_json& record, const std::string& summary);
    std::string path() const;  // empty without a data folder

private:
    void append(const std::string& path, const std::string& text);

    const SdkContext& ctx_;
    std::string fileName_, prefix_;
    std::uint64_t sizeLimit_;
    bool reportedFailure_ = false;
};

}  // namespace eng::sdk
