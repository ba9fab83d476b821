// A standalone multicast event without payload. It starts with one empty handler, so Run()
// is always safe. Handlers are removed by the key add() returned.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

class SimpleEvent {
public:
    using Key = std::uint64_t;

    SimpleEvent() { m_Delegate.push_back({0, [] {}}); }

    Key Add(std::function<void()> aDelegate) {
        m_Delegate.push_back({next_, std::move(aDelegate)});
        return next_++;
    }
    void Remove(Key key) {
        for (auto it = m_Delegate.begin(); it != m_Delegate.end(); ++it)
            if (it->first == key && key != 0) {
                m_Delegate.erase(it);
                return;
            }
    }
    void Run() const {
        auto calls = m_Delegate;  // a handler may add or remove others
        for (auto& [key, fn] : calls) fn();
    }
    std::size_t handlerCount() const { return m_Delegate.size(); }

private:
    std::vector<std::pair<Key, std::function<void()>>> m_Delegate;
    Key next_ = 1;
};

}  // namespace game
