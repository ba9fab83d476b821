// The one signal class of the engine and the game: a multicast handler list behind every
// event channel, every vendor-service notification and the game's static events. Handlers
// run in the order they were added, synchronously; a handler added twice runs twice.
// add() returns a Connection that removes exactly that one addition, either when asked or
// when the Connection is destroyed, so a destroyed listener is never called.
//
// Raising is safe against handlers that add or remove handlers: a handler removed during a
// raise is not called afterwards, one added during a raise runs from the next raise on.
// A handler may also destroy the Multicast's owner while it is being raised.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
// What a Connection needs of the list it came from, whatever the handlers' arguments.
struct HandlerList {
    virtual ~HandlerList() = default;
    virtual bool kill(std::uint64_t id) = 0;
    virtual bool alive(std::uint64_t id) const = 0;
};
}  // namespace detail

// One addition of a handler to some Multicast. Move-only; disconnects when destroyed.
// Outliving the list is harmless: the connection then reads as disconnected.
class Connection {
public:
    Connection() = default;
    Connection(Connection&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            list_ = std::move(o.list_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    bool connected() const {
        auto l = list_.lock();
        return l && id_ && l->alive(id_);
    }
    void disconnect() {
        if (auto l = list_.lock(); l && id_) l->kill(id_);
        list_.reset();
        id_ = 0;
    }

private:
    template <class...>
    friend class Multicast;
    Connection(std::weak_ptr<detail::HandlerList> l, std::uint64_t id) : list_(std::move(l)), id_(id) {}
    std::weak_ptr<detail::HandlerList> list_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Multicast {
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> fn;
        bool alive;
    };
    struct State final : detail::HandlerList {
        std::vector<Entry> entries;
        std::vector<Entry> adding;  // added while raising
        int raising = 0;
        std::uint64_t nextId = 1;

        bool kill(std::uint64_t id) override {
            for (auto* list : {&entries, &adding})
                for (auto& e : *list)
                    if (e.id == id && e.alive) {
                        e.alive = false;
                        if (!raising) compact();
                        return true;
                    }
            return false;
        }
        bool alive(std::uint64_t id) const override {
            for (auto* list : {&entries, &adding})
                for (auto& e : *list)
                    if (e.id == id && e.alive) return true;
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
    using Connection = eng::Connection;

    Multicast() = default;
    Multicast(const Multicast&) = delete;  // a copy would share the handler list
    Multicast& operator=(const Multicast&) = delete;

    [[nodiscard]] Connection add(std::function<void(Args...)> fn) {
        std::uint64_t id = state_->nextId++;
        auto& list = state_->raising ? state_->adding : state_->entries;
        list.push_back({id, std::move(fn), true});
        return Connection(std::weak_ptr<detail::HandlerList>(state_), id);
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

}  // namespace eng
