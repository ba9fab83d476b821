// The platform's in-app review service: a request step that returns the information the
// prompt needs, then a launch step that shows the prompt with it. Each step answers later
// on the main thread and can fail with an error; a successful launch tells nothing of
// what the player chose, as on a phone.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace eng::sdk {

struct ReviewError {
    int code = 0;
    std::string message;
};

// What the request step hands to the launch step.
struct ReviewInfo {
    int id = 0;
};

class InAppReviewService {
public:
    virtual ~InAppReviewService() = default;
    virtual void requestReviewFlow(std::function<void(std::optional<ReviewError>, ReviewInfo)> done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info, std::function<void(std::optional<ReviewError>)> done) = 0;
};

}  // namespace eng::sdk
