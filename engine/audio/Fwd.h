// Forward declarations of the audio module: clips, sources, the mixer and its backends, for
// headers that only name these types.
#pragma once

namespace eng {
class AudioBackend;
class AudioClip;
class AudioClipLibrary;
class AudioMixer;
class AudioSource;
class AudioSystem;
class SilentAudioBackend;
class VoiceMixer;
class WavWriter;
struct AudioOptions;
}  // namespace eng
