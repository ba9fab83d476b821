// The platform's in-app review prompt, as the rating panel asks for it after a top rating.
#pragma once

namespace game {

class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual void StartRequestReview() = 0;
};

}  // namespace game
