// The reminders pending in a data folder, as a person reads them: one line each, in
// delivery order, "YYYY-MM-DD HH:MM  Day  title  text" in the given local zone. The
// listing writes nothing to the folder.
#pragma once

#include <string>
#include <vector>

#include "engine/time/TimeZone.h"

namespace game {

std::vector<std::string> describePendingNotifications(const std::string& dataFolder, const eng::TimeZone& zone,
                                                      bool* damaged = nullptr);
// Prints them to standard output (and "No pending notifications." when there are none);
// returns the exit code: 0, or 1 when the file was damaged.
int printPendingNotifications(const std::string& dataFolder, const eng::TimeZone& zone);

}  // namespace game
