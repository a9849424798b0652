// The program that the game runs inside: a Java activity, a desktop window or a test. The game
// calls it by method name, and a host need not have every method.
#pragma once

#include <optional>
#include <string>

namespace game {

namespace hostMethods {

inline constexpr const char* showReward = "showReward";
inline constexpr const char* review = "CallReview";
inline constexpr const char* exitPrompt = "exitpopup";
inline constexpr const char* hasInterstitial = "isInterstitialAdAvailble";

}  // namespace hostMethods

class Host {
public:
    virtual ~Host() = default;

    virtual std::string className() const = 0;
    // Does nothing if there is no such method.
    virtual void callVoid(const std::string& method) = 0;
    // Empty if there is no such method.
    virtual std::optional<bool> callBoolean(const std::string& method) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace game
