// A notification that vendor services raise and game managers listen to. Listening gives
// a Connection; destroying the connection (or calling disconnect) removes the listener, so
// a destroyed manager is never called. Raising while listeners connect or disconnect is
// safe: the raise walks a snapshot.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng::sdk {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { disconnect(); }
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            disconnect_ = std::exchange(o.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void disconnect() {
        if (disconnect_) std::exchange(disconnect_, {})();
    }
    bool connected() const { return bool(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(Handler h) {
        auto slot = std::make_shared<Slot>(Slot{std::move(h), true});
        slots_->push_back(slot);
        std::weak_ptr<Slots> list = slots_;
        std::weak_ptr<Slot> weak = slot;
        return Connection([list, weak] {
            auto l = list.lock();
            auto s = weak.lock();
            if (!l || !s) return;
            s->live = false;
            l->erase(std::remove(l->begin(), l->end(), s), l->end());
        });
    }

    void raise(const Args&... args) const {
        if (slots_->empty()) return;
        auto snapshot = *slots_;
        for (auto& s : snapshot)
            if (s->live) s->handler(args...);
    }
    std::size_t listenerCount() const { return slots_->size(); }

private:
    struct Slot {
        Handler handler;
        bool live;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace eng::sdk
