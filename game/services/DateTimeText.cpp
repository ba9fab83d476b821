/*
 * Writes a date and time as ISO text and reads back that form or a locale's numeric one. Both
 * readers walk the text with a position `at` that number() and take() advance, must use up the
 * whole text, and finish in made(), which checks the ranges and works out the weekday. Text that
 * fits neither form gives an empty optional.
 */
#include "game/services/DateTimeText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace game {

namespace {

// Reads the digits at `at` (1 to `most` of them); advances `at`.
std::optional<int> number(std::string_view s, std::size_t& at, int most) {
    std::size_t start = at;
    int v = 0;
    // Callers ask for at most 9 digits, so the value (up to 999999999) fits an int.
    while (at < s.size() && at - start < std::size_t(most) && std::isdigit(static_cast<unsigned char>(s[at])))
        v = v * 10 + (s[at++] - '0');
    if (at == start) return std::nullopt;
    return v;
}

// Moves on only when the character matches, so a failed try can be followed by another, as with
// 'T' or a space in readIso().
bool take(std::string_view s, std::size_t& at, char c) {
    if (at < s.size() && s[at] == c) return ++at, true;
    return false;
}

bool validDate(int y, int m, int d) {
    // The month is checked here before it serves as an index into kDays.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year and 1900 is not, so 29 February 1900 is refused.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= (m == 2 && !leap ? 28 : kDays[m - 1]);
}

// Second 60 is accepted, which leaves room for a leap second.
bool validTime(int h, int mi, int s) { return h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 61; }

std::optional<eng::DateTime> made(int y, int m, int d, int h, int mi, int s) {
    if (!validDate(y, m, d) || !validTime(h, mi, s)) return std::nullopt;
    eng::DateTime t;
    t.year = y, t.month = m, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    // Day of the week from the date alone.
    auto days = std::chrono::sys_days{std::chrono::year{y} / std::chrono::month(unsigned(m)) / std::chrono::day(unsigned(d))};
    // Sunday is 0 and Saturday 6; 2026-12-01, a Tuesday, gives 2.
    t.dayOfWeek = int(std::chrono::weekday{days}.c_encoding());
    return t;
}

// YYYY-MM-DDTHH:MM:SS[.fff][Z|+HH:MM|-HH:MM], the whole text.
std::optional<eng::DateTime> readIso(std::string_view s) {
    std::size_t at = 0;
    auto y = number(s, at, 4);
    // The year needs exactly four digits. "26-12-01" fails here and is left to readLocale(), which
    // takes it as 26 December 2001.
    if (!y || at != 4 || !take(s, at, '-')) return std::nullopt;
    auto mo = number(s, at, 2);
    if (!mo || !take(s, at, '-')) return std::nullopt;
    auto d = number(s, at, 2);
    if (!d || !(take(s, at, 'T') || take(s, at, ' '))) return std::nullopt;
    auto h = number(s, at, 2);
    if (!h || !take(s, at, ':')) return std::nullopt;
    auto mi = number(s, at, 2);
    if (!mi || !take(s, at, ':')) return std::nullopt;
    auto sec = number(s, at, 2);
    if (!sec) return std::nullopt;
    // Fraction digits are read past and dropped, but a dot with no digit after it fails.
    if (take(s, at, '.') && !number(s, at, 9)) return std::nullopt;
    // The zone is checked for its form but not applied: "13:00:00+01:00" stays 13:00, the local
    // time as written.
    if (!take(s, at, 'Z') && at < s.size()) {
        if (s[at] != '+' && s[at] != '-') return std::nullopt;
        ++at;
        auto oh = number(s, at, 2);
        if (!oh || *oh > 14 || !take(s, at, ':') || !number(s, at, 2)) return std::nullopt;
    }
    if (at != s.size()) return std::nullopt;
    return made(*y, *mo, *d, *h, *mi, *sec);
}

// `digits` is the number of digits in the text, so "29" gives 2029 and "30" gives 1930, while
// "0030" stays 30.
int fullYear(int y, std::size_t digits) {
    if (digits > 2) return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

// A locale's numeric date and time: D/M/Y orders with '/', '.' or '-' and an optional
// time "H:MM[:SS] [AM|PM]".
std::optional<eng::DateTime> readLocale(std::string_view s) {
    std::size_t at = 0;
    std::size_t a0 = at;
    auto a = number(s, at, 4);
    std::size_t aDigits = at - a0;
    if (!a || at >= s.size()) return std::nullopt;
    char sep = s[at];
    if (sep != '/' && sep != '.' && sep != '-') return std::nullopt;
    ++at;
    auto b = number(s, at, 2);
    // The second separator must equal the first, so "1/12.2026" is refused.
    if (!b || !take(s, at, sep)) return std::nullopt;
    take(s, at, ' ');  // "1. 12. 2026"
    std::size_t c0 = at;
    auto c = number(s, at, 4);
    std::size_t cDigits = at - c0;
    if (!c) return std::nullopt;
    take(s, at, '.');  // a trailing dot after the year
    int y, m, d;
    if (aDigits == 4) y = *a, m = *b, d = *c;  // year first
    else {
        y = fullYear(*c, cDigits);
        // "3/4/2024" is March 4, "3.4.2024" is 3 April, and "25/4/2024" is 25 April because 25
        // can't be a month.
        bool dayFirst = sep == '.' || *a > 12;
        m = dayFirst ? *b : *a;
        d = dayFirst ? *a : *b;
    }
    int h = 0, mi = 0, sec = 0;
    while (at < s.size() && (s[at] == ' ' || s[at] == ',')) ++at;
    // A date with nothing after it keeps the time 00:00:00.
    if (at < s.size()) {
        auto hh = number(s, at, 2);
        if (!hh || !take(s, at, ':')) return std::nullopt;
        auto mm = number(s, at, 2);
        if (!mm) return std::nullopt;
        h = *hh, mi = *mm;
        if (take(s, at, ':')) {
            auto ss = number(s, at, 2);
            if (!ss) return std::nullopt;
            sec = *ss;
        }
        take(s, at, ' ');
        std::string mark;
        while (at < s.size() && std::isalpha(static_cast<unsigned char>(s[at])))
            mark += char(std::toupper(static_cast<unsigned char>(s[at++])));
        if (mark == "AM" || mark == "PM") {
            if (h < 1 || h > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. Without a mark the hour is
            // taken as 24-hour time.
            h = h % 12 + (mark == "PM" ? 12 : 0);
        } else if (!mark.empty()) {
            return std::nullopt;
        }
        if (at != s.size()) return std::nullopt;
    }
    return made(y, m, d, h, mi, sec);
}

}  // namespace

std::string writeIsoDateTime(const eng::DateTime& t, int utcOffsetMinutes) {
    char zone[8] = "Z";
    if (utcOffsetMinutes != 0) {
        int a = std::abs(utcOffsetMinutes);
        // An offset of -210 gives "-03:30". The remainder by 100 keeps the hours to two digits, so
        // the text always fits `zone`.
        std::snprintf(zone, sizeof zone, "%c%02d:%02d", utcOffsetMinutes < 0 ? '-' : '+', a / 60 % 100, a % 60);
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%s", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, zone);
    return buf;
}

std::optional<eng::DateTime> readStoredDateTime(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Text that fails as ISO can still pass below: "2026-12-01 13:00" has no seconds, so
    // readLocale() reads it, year first.
    if (auto iso = readIso(text)) return iso;
    return readLocale(text);
}

}  // namespace game
