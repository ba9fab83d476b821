// Forward declarations of the timed sequences module, for headers that
// only name these types.
#pragma once

namespace eng {
class Routine;
class SequenceRunner;
}  // namespace eng
