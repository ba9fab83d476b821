// Makes new members for a pool.
#pragma once

namespace game {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Create() = 0;
};

}  // namespace game
