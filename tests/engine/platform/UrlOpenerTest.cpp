// Opening a web page: only http(s) addresses and store pages of a package, handed to the opener as one argument with
// no shell in between; recording only in headless runs; and the toast model.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"
#include "engine/platform/UrlOpener.h"

using namespace eng;

namespace {

TEST(UrlOpener, AcceptsOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case& c : {Case{"https://offers.example.com/igr?partner=Banterline&widgetId=6035&adid={gaid}", true},
                          Case{"HTTP://example.com", true}, Case{"http://", false}, Case{"https:///path", false},
                          Case{"market://details?id=app", false}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"https://a.example/x y", false},
                          Case{"https://a.example/\n", false}, Case{"", false}, Case{"--help", false}})
        EXPECT_EQ(UrlOpener::isWebUrl(c.url), c.ok) << c.url;
}

TEST(UrlOpener, AcceptsStorePagesOfAPackageOnly) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The package needs at least two parts joined by single dots, and a part can't start with a
    // digit: "app", "com..x" and "com.9x" fail. Nothing may follow it, neither a further parameter
    // nor a space.
    for (const Case& c : {Case{"market://details?id=com.phonetales.game", true},
                          Case{"market://details?id=com.a_b.c9", true}, Case{"market://details?id=app", false},
                          Case{"market://details?id=", false}, Case{"market://details?id=com.x&y=1", false},
                          Case{"market://details?id=com..x", false}, Case{"market://details?id=com.9x", false},
                          Case{"market://details?id=com.x ", false}, Case{"market://search?q=com.x", false}})
        EXPECT_EQ(UrlOpener::isStoreUrl(c.url), c.ok) << c.url;
}

TEST(UrlOpener, HandsTheUrlToTheOpenerAsOneArgumentWithoutAShell) {
    UrlOpener opener;
    // Without Launch mode an address is only recorded, and the spawner below would not be called.
    opener.setMode(UrlOpener::Mode::Launch);
    std::vector<std::vector<std::string>> launches;
    opener.setSpawner([&](const std::vector<std::string>& argv) {
        launches.push_back(argv);
        return true;
    });
    // A shell would expand or run several pieces of this address, so it has to arrive unchanged as
    // the second element of the argument list.
    std::string tricky = "https://a.example/x?q=$(touch${IFS}/tmp/owned)&r=`id`;rm'\"|";
    EXPECT_TRUE(opener.open(tricky));
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", tricky}));
}

TEST(UrlOpener, RejectedUrlLaunchesNothingAndSaysSo) {
    LogCapture log;
    log::setConsoleEnabled(false);
    UrlOpener opener;
    opener.setMode(UrlOpener::Mode::Launch);
    int launches = 0;
    // The comma operator counts the call and then returns true, so a false from open can't come
    // from a failed launch.
    opener.setSpawner([&](const std::vector<std::string>&) { return ++launches, true; });
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(opener.open("ftp://example.com"));
    EXPECT_EQ(launches, 0);
    EXPECT_TRUE(opener.opened().empty());
    EXPECT_EQ(log.count("openUrl: not an http(s) address or a store page, not opened"), 2u);
}

TEST(UrlOpener, RecordsOnlyByDefault) {
    UrlOpener opener;
    int launches = 0;
    opener.setSpawner([&](const std::vector<std::string>&) { return ++launches, true; });
    EXPECT_TRUE(opener.open("https://example.com"));
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.com"}));
}

TEST(UrlOpener, RealSpawnStartsTheProgramDirectly) {
    // A URL that a shell would run as a command: started directly, nothing runs.
    auto marker = std::filesystem::temp_directory_path() / ("phonetales-url-" + std::to_string(::getpid()));
    std::filesystem::remove(marker);
    UrlOpener opener;
    opener.setMode(UrlOpener::Mode::Launch);
    // The program "true" ignores its arguments and succeeds, so a real process is started without
    // opening a browser.
    opener.setProgram("true");
    // ${IFS} stands in for the space a shell command needs, because an address with a real space
    // would be refused before anything started.
    EXPECT_TRUE(opener.open("https://a.example/;touch${IFS}" + marker.string() + ";$(touch${IFS}" + marker.string() + ")"));
    opener.setProgram("phonetales-no-such-opener");
    LogCapture log;
    log::setConsoleEnabled(false);
    // A program that can't be found must be reported to the caller as well as logged, with one
    // error for the one attempt.
    EXPECT_FALSE(opener.open("https://a.example/"));
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Toast, ShowsItsTextForItsDurationAndTheLatestReplacesIt) {
    Toast t;
    EXPECT_FALSE(t.visible(0));
    t.show("Ad not ready", 10.0);
    EXPECT_TRUE(t.visible(11.9));
    // The default duration is 2 seconds: shown at 10, the toast has 0.5 left at 11.5 and is
    // already gone at exactly 12.
    EXPECT_DOUBLE_EQ(t.secondsLeft(11.5), 0.5);
    EXPECT_FALSE(t.visible(12.0));
    t.show("Second", 11.0, Toast::kLong);
    EXPECT_EQ(t.text(), "Second");
    // The time counts from the second show at 11, so kLong has to be longer than 3 seconds.
    EXPECT_TRUE(t.visible(14.0));
}

}  // namespace
