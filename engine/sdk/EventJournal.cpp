/*
 * Stores each event as one JSON line stamped with the context's clock and logs a short summary.
 * The context is held by reference and asked for the path at every write, so it must outlive the
 * journal.
 */
#include "engine/sdk/EventJournal.h"

#include "engine/platform/Log.h"
#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

EventJournal::EventJournal(const SdkContext& ctx, std::string fileName, std::string logPrefix,
                           std::uint64_t sizeLimit)
    : ctx_(ctx), fileName_(std::move(fileName)), prefix_(std::move(logPrefix)), sizeLimit_(sizeLimit) {}

std::string EventJournal::path() const { return ctx_.dataFile(fileName_); }

void EventJournal::write(const nlohmann::ordered_json& record, const std::string& summary) {
    nlohmann::ordered_json line;
    line["time"] = ctx_.unixSeconds();
    // ordered_json keeps insertion order, so the time stays first.
    for (auto& [k, v] : record.items()) line[k] = v;
    if (std::string p = path(); !p.empty()) append(p, line.dump());
    ctx_.info(prefix_ + summary);
}

void EventJournal::append(const std::string& path, const std::string& text) {
    // Opened for each event, as the data folder may be cleared in between.
    auto ec = RotatingFile(path, sizeLimit_).append(text + '\n');
    // The flag is never cleared, so later failures stay silent even after a successful write.
    if (ec && !reportedFailure_) {
        reportedFailure_ = true;
        log::error(path + ": cannot append the event (" + ec.message() + ")");
    }
}

}  // namespace eng::sdk
