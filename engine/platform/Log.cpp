/*
 * Sends each line to the console, to an optional log file and to the registered sinks. One mutex
 * guards the state they share; console and file are written while it is held, so their lines do
 * not mix, and sinks are called after it is released. A sink receives lines from the time its
 * SinkRegistration is made until that is destroyed. LogCapture registers such a sink, which
 * gathers lines under a mutex of its own, and answers its queries from a copy of them.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/platform/RotatingFile.h"

namespace eng {

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "?";
}

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool console = true;
    std::unique_ptr<RotatingFile> file;
};

LogState& state() {
    static LogState s;  // the one process log
    return s;
}

}  // namespace

namespace log {

void write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        // A string_view need not end in a zero byte, so the format takes its length along with its
        // data.
        if (s.console)
            std::fprintf(level == LogLevel::Info ? stdout : stderr, "[%s] %.*s\n",
                         std::string(toString(level)).c_str(), int(text.size()), text.data());
        if (s.file) {
            std::string line = "[" + std::string(toString(level)) + "] ";
            line.append(text).push_back('\n');
            s.file->append(line);  // a log that cannot be written has nowhere to say so
        }
        // Calling from a copy lets a sink log or change registrations itself without deadlocking
        // on the mutex, and the shared pointers keep each sink alive through its call. A sink
        // unregistered in the meantime may still receive this line.
        sinks = s.sinks;
    }
    for (auto& sink : sinks) sink->write(level, text);
}

void info(std::string_view text) { write(LogLevel::Info, text); }
void warn(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }

SinkRegistration::SinkRegistration(std::shared_ptr<LogSink> sink) : sink_(std::move(sink)) {
    std::lock_guard lock(state().mutex);
    state().sinks.push_back(sink_);
}

SinkRegistration::~SinkRegistration() {
    std::lock_guard lock(state().mutex);
    auto& v = state().sinks;
    v.erase(std::remove(v.begin(), v.end(), sink_), v.end());
}

void setConsoleEnabled(bool on) {
    std::lock_guard lock(state().mutex);
    state().console = on;
}

bool openLogFile(const std::string& path, std::uint64_t sizeLimit) {
    std::lock_guard lock(state().mutex);
    auto& f = state().file;
    // The old file goes first, so an empty path simply turns file logging off, and a failed open
    // leaves no file.
    f.reset();
    if (path.empty()) return true;
    f = std::make_unique<RotatingFile>(path, sizeLimit);
    // open() returns something that tests true on failure, hence the negation for success.
    if (!f->open()) return true;
    f.reset();
    return false;
}

}  // namespace log

struct LogCapture::Sink : LogSink {
    // Needed because sinks run outside the log's own lock, so several threads may write here at
    // once.
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    void write(LogLevel level, std::string_view text) override {
        std::lock_guard lock(mutex);
        lines.push_back({level, std::string(text)});
    }
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    reg_ = std::make_unique<log::SinkRegistration>(sink_);
}

LogCapture::~LogCapture() = default;

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->lines;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : lines())
        if (l.level == level) out.push_back(l.text);
    return out;
}

// Matches whole lines only: "disk" does not find "disk full".
bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    // Held in one variable because each lines() call returns a new vector, and begin and end must
    // come from the same one.
    auto ls = lines();
    return std::any_of(ls.begin(), ls.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

std::size_t LogCapture::count(std::string_view text) const {
    auto ls = lines();
    return std::size_t(std::count_if(ls.begin(), ls.end(), [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->lines.clear();
}

}  // namespace eng
