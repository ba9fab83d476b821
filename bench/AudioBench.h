// The mixing cost of 16 voices, as a share of the real time the mix plays for, and the
// allocations mixing makes (there must be none).
#pragma once

namespace bench {

void reportAudioMix();

}  // namespace bench
