/*
 * Checks an address, records it, and in launch mode hands it to an external program as a child
 * process. open() runs these steps in that order, so a refused address is neither recorded nor
 * launched. Launched children are remembered by process id and collected at the next successful
 * launch or on destruction.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

extern char** environ;

namespace eng {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char p, char c) { return std::tolower(static_cast<unsigned char>(c)) == p; });
}

}  // namespace

bool UrlOpener::isWebUrl(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // As a plain signed char, a byte above 0x7F would be negative and count as a control
        // character.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool UrlOpener::isStoreUrl(std::string_view url) {
    constexpr std::string_view kPrefix = "market://details?id=";
    return url.starts_with(kPrefix) && Platform::isPackageIdentifier(url.substr(kPrefix.size()));
}

UrlOpener::~UrlOpener() { reapFinished(); }

void UrlOpener::reapFinished() {
    std::erase_if(children_, [](int p) {
        int status = 0;
        // With WNOHANG, 0 means still running, so the id is kept; a collected child or an error
        // drops it.
        return ::waitpid(pid_t(p), &status, WNOHANG) != 0;
    });
}

bool UrlOpener::spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message uses rc and not errno.
    int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        log::error("openUrl: cannot start " + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    reapFinished();
    children_.push_back(int(pid));
    return true;
}

bool UrlOpener::open(std::string_view url) {
    if (!isWebUrl(url) && !isStoreUrl(url)) {
        log::error("openUrl: not an http(s) address or a store page, not opened");
        return false;
    }
    // Recorded before the launch, so an address whose opener fails to start is still listed in
    // opened().
    opened_.emplace_back(url);
    if (mode_ == Mode::RecordOnly) return true;
    std::vector<std::string> argv = {program_, std::string(url)};
    return spawner_ ? spawner_(argv) : spawn(argv);
}

}  // namespace eng
