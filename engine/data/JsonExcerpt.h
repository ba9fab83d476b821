// A short, safe rendering of a JSON value for error messages: small values read as they are
// written (6, "mars", [30]); long texts and large lists or objects are cut with "...", so a
// message never copies a huge or deeply nested input whole.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 40);

}  // namespace eng
