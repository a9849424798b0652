// Carries the game's host calls to the static methods of a Java activity's class.
#pragma once

#include <jni.h>

#include "app/Host.h"

namespace game {

std::string toString(JNIEnv& env, jstring text);

class JavaHost : public Host {
public:
    JavaHost(JNIEnv& env, jobject activity);
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost() override;

    std::string className() const override;
    void callVoid(const std::string& method) override;
    std::optional<bool> callBoolean(const std::string& method) override;
    void openUrl(const std::string& url) override;

private:
    JNIEnv& env() const;
    // Null if there is no such method.
    jmethodID find(const std::string& method, const char* signature) const;
    // The game has no use for an exception thrown by its host, and must not leave one pending.
    bool reportException() const;

    JavaVM* vm_ = nullptr;
    jclass class_;
};

}  // namespace game
