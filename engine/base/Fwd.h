// Forward declarations of the value types module, for headers that
// only name these types.
#pragma once

namespace eng {
class Handle;
class Multicast;
}  // namespace eng
