// The platform log: information, warning and error lines, written to the console and to a
// log file in the data folder. Tests attach a LogCapture to read the exact lines.
//
// The log is process-wide (like a device's system log): any code may write to it without
// being handed an object. Sinks are added and removed through RAII registrations.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };
std::string_view toString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
};

namespace log {
void info(std::string_view text);
void warn(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

// Registers a sink for the lifetime of the returned token.
class SinkRegistration {
public:
    explicit SinkRegistration(std::shared_ptr<LogSink> sink);
    ~SinkRegistration();
    SinkRegistration(const SinkRegistration&) = delete;
    SinkRegistration& operator=(const SinkRegistration&) = delete;

private:
    std::shared_ptr<LogSink> sink_;
};

// Console output is on by default; tests and benchmarks turn it off.
void setConsoleEnabled(bool on);
// Starts (or, with an empty path, stops) appending every line to this file, which keeps
// one previous file ("log.txt.1") once it reaches the size limit (see RotatingFile).
bool openLogFile(const std::string& path, std::uint64_t sizeLimit = 1024 * 1024);
}  // namespace log

// Collects every line written while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts(LogLevel level) const;
    bool contains(std::string_view text) const;  // a whole line, any level
    bool contains(LogLevel level, std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
    std::unique_ptr<log::SinkRegistration> reg_;
};

}  // namespace eng
