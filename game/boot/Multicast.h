// A multicast handler list, the heart of every event channel. Handlers run in the order
// they were added, synchronously; a handler added twice runs twice. add() returns a
// Connection that removes exactly that one addition, either when asked or when the
// Connection is destroyed, so a destroyed listener is never called.
//
// Raising is safe against handlers that add or remove handlers: a handler removed during a
// raise is not called afterwards, one added during a raise runs from the next raise on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class Multicast {
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> fn;
        bool alive;
    };
    struct State {
        std::vector<Entry> entries;
        std::vector<Entry> adding;  // added while raising
        int raising = 0;
        std::uint64_t nextId = 1;

        bool kill(std::uint64_t id) {
            for (auto* list : {&entries, &adding})
                for (auto& e : *list)
                    if (e.id == id && e.alive) {
                        e.alive = false;
                        if (!raising) compact();
                        return true;
                    }
            return false;
        }
        void compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
            for (auto& e : adding)
                if (e.alive) entries.push_back(std::move(e));
            adding.clear();
        }
    };

public:
    Multicast() = default;
    Multicast(const Multicast&) = delete;  // a copy would share the handler list
    Multicast& operator=(const Multicast&) = delete;

    // One addition of a handler. Move-only; disconnects when destroyed.
    class Connection {
    public:
        Connection() = default;
        Connection(Connection&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
        Connection& operator=(Connection&& o) noexcept {
            if (this != &o) {
                disconnect();
                state_ = std::move(o.state_);
                id_ = std::exchange(o.id_, 0);
            }
            return *this;
        }
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection() { disconnect(); }

        bool connected() const {
            auto s = state_.lock();
            if (!s || !id_) return false;
            for (auto* list : {&s->entries, &s->adding})
                for (auto& e : *list)
                    if (e.id == id_ && e.alive) return true;
            return false;
        }
        void disconnect() {
            if (auto s = state_.lock(); s && id_) s->kill(id_);
            state_.reset();
            id_ = 0;
        }

    private:
        friend class Multicast;
        Connection(std::weak_ptr<State> s, std::uint64_t id) : state_(std::move(s)), id_(id) {}
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    [[nodiscard]] Connection add(std::function<void(Args...)> fn) {
        std::uint64_t id = state_->nextId++;
        auto& list = state_->raising ? state_->adding : state_->entries;
        list.push_back({id, std::move(fn), true});
        return Connection(state_, id);
    }
    void remove(Connection& c) { c.disconnect(); }

    // Calls every handler in the order added.
    void raise(const Args&... args) const {
        std::shared_ptr<State> s = state_;  // a handler may destroy the list's owner
        ++s->raising;
        std::size_t n = s->entries.size();
        for (std::size_t i = 0; i < n; ++i)
            if (s->entries[i].alive) s->entries[i].fn(args...);
        if (--s->raising == 0) s->compact();
    }

    std::size_t count() const {
        std::size_t n = 0;
        for (auto* list : {&state_->entries, &state_->adding})
            n += std::size_t(std::count_if(list->begin(), list->end(), [](const Entry& e) { return e.alive; }));
        return n;
    }
    bool empty() const { return count() == 0; }
    // Removes every handler, one by one in list order.
    void clear() {
        for (auto* list : {&state_->entries, &state_->adding})
            for (auto& e : *list) e.alive = false;
        if (!state_->raising) state_->compact();
    }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace game
