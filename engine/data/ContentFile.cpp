/*
 * Shortens the text of a nlohmann exception for a load's error message.
 */
#include "engine/data/ContentFile.h"

namespace eng {

std::string contentExceptionText(const nlohmann::json::exception& e) {
    std::string what = e.what();
    // "[json.exception.type_error.302] type must be string" becomes "type must be string"; text
    // without the tag stays whole.
    if (auto tag = what.find("] "); what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
        what.erase(0, tag + 2);
    if (what.size() > 120) what = what.substr(0, 120) + "...";
    return what;
}

}  // namespace eng
