// Where the mix goes: a sound device that pulls buffers on its own thread, or the silent
// backend that mixes on the main thread as game time passes.
#pragma once

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int deviceRate() const = 0;
    // The real time since the previous frame; a device ignores it, it keeps its own time.
    virtual void advance(double /*seconds*/) {}
    // Stops pulling from the mixer; called before the clips and voices go away.
    virtual void close() {}
};

}  // namespace eng
