// Opens a web page in the device's browser, or the app store's page of an app. Only http
// and https addresses and "market://details?id=" with a package identifier are accepted.
// On the desktop the URL is handed to the desktop's opener program ("xdg-open") as its one
// argument, started directly (posix_spawnp), never through a shell, so nothing in the URL
// is ever interpreted. In headless runs and tests the opener only records what it was
// asked to open, and nothing is launched.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class UrlOpener {
public:
    enum class Mode { RecordOnly, Launch };
    // Starts `argv[0]` (looked up on PATH) with `argv`; false when it could not start.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    UrlOpener() = default;  // records only
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    void setMode(Mode m) { mode_ = m; }
    Mode mode() const { return mode_; }
    void setProgram(std::string program) { program_ = std::move(program); }
    void setSpawner(Spawner s) { spawner_ = std::move(s); }  // tests observe the launch

    // True when the URL was accepted (and, when launching, the opener started). A rejected
    // URL writes one error line.
    bool open(std::string_view url);
    const std::vector<std::string>& opened() const { return opened_; }

    // http:// or https:// with a host, and no spaces or control characters.
    static bool isWebUrl(std::string_view url);
    // "market://details?id=" followed by a package identifier and nothing else.
    static bool isStoreUrl(std::string_view url);
private:
    // The default spawner: posix_spawnp; finished children are reaped without waiting.
    bool spawn(const std::vector<std::string>& argv);
    void reapFinished();

    Mode mode_ = Mode::RecordOnly;
    std::string program_ = "xdg-open";
    Spawner spawner_;
    std::vector<std::string> opened_;
    std::vector<int> children_;  // process ids of launched openers not reaped yet
};

}  // namespace eng
