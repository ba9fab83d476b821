// Lends members and takes them back, so that objects needed often and briefly are made once.
#pragma once

namespace game {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Prewarm(int num) = 0;
    virtual T Request() = 0;
    virtual void Return(T member) = 0;
};

}  // namespace game
