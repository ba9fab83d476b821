// The delete-spam puzzle's designer data (content/puzzles/deletespam.json): the work mails
// the player keeps and the spam templates, each a row of sender, subject and icon:
//     { "work": [ {"sender": "Maya (Team lead)", "subject": "Slides for Monday", "icon": "💼"}, ... ],
//       "spam": [ {"sender": "Prize Center", "subject": "You WON a phone!!!", "icon": "🎁"}, ... ] }
// At least one work mail and two spam templates.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game::puzzles {

struct InboxLayout {
    struct Mail {
        std::string sender, subject, icon;
    };
    std::vector<Mail> work, spam;

    static std::optional<InboxLayout> Load(const std::string& path, std::string& error);
};

}  // namespace game::puzzles
