// Forward declarations of the input module, for headers that
// only name these types.
#pragma once

namespace eng {
class Input;
class InputScript;
class SdlInputBackend;
struct Touch;
}  // namespace eng
