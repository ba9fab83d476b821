/*
 * Reads the inbox file into an InboxLayout; loadContent is given readInbox as the callback that
 * checks the keys and fills both mail lists.
 */
#include "game/puzzles/deletespam/InboxLayout.h"

#include "engine/data/ContentFile.h"
#include "game/puzzles/PuzzleFile.h"

namespace game::puzzles {

namespace {

std::vector<InboxLayout::Mail> readMails(eng::FieldReader& r, const char* key, std::size_t min) {
    r.need(key);
    std::vector<InboxLayout::Mail> out;
    for (eng::FieldReader m : r.objects(key, min, 100)) {
        // Once the outer reader has failed, no further mails are read and the list is returned as
        // it stands.
        if (!r.ok()) break;
        m.onlyKeys({"sender", "subject", "icon"});
        InboxLayout::Mail mail;
        // Each pair ties a key to the member it fills, so all three fields are required and read
        // the same way.
        for (auto [k, field] : {std::pair{"sender", &mail.sender}, std::pair{"subject", &mail.subject},
                                std::pair{"icon", &mail.icon}}) {
            m.need(k);
            m.text(k, *field, false);
        }
        out.push_back(std::move(mail));
    }
    return out;
}

void readInbox(eng::FieldReader& r, InboxLayout& out) {
    r.onlyKeys({"work", "spam"});
    out.work = readMails(r, "work", 1);
    out.spam = readMails(r, "spam", 2);
}

}  // namespace

std::optional<InboxLayout> InboxLayout::Load(const std::string& path, std::string& error) {
    return eng::loadContent<InboxLayout>(path, error, readInbox);
}

}  // namespace game::puzzles
