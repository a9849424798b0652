/*
 * Looks up static Java methods by name and signature on the activity's class and calls them
 * through JNI. Each call fetches the environment of the current thread from the stored VM, so that
 * thread must be attached to it. Exceptions that the called methods throw are logged and cleared
 * before control returns to the game.
 */
#include "JavaHost.h"

#include "engine/sdl/Sdl.h"

namespace game {

std::string toString(JNIEnv& env, jstring text) {
    if (!text) throw std::invalid_argument("a string is null");
    // The buffer is sized in bytes, but GetStringUTFRegion below takes its range in UTF-16 units:
    // "é" is one unit and two bytes.
    std::string bytes(static_cast<std::size_t>(env.GetStringUTFLength(text)), '\0');
    env.GetStringUTFRegion(text, 0, env.GetStringLength(text), bytes.data());
    return bytes;
}

JavaHost::JavaHost(JNIEnv& env, jobject activity)
    : class_(static_cast<jclass>(env.NewGlobalRef(env.GetObjectClass(activity)))) {
    env.GetJavaVM(&vm_);
}

JavaHost::~JavaHost() { env().DeleteGlobalRef(class_); }

JNIEnv& JavaHost::env() const {
    void* env = nullptr;
    vm_->GetEnv(&env, JNI_VERSION_1_6);
    return *static_cast<JNIEnv*>(env);
}

std::string JavaHost::className() const {
    jclass classClass = env().GetObjectClass(class_);
    // class_ is itself a Java object of type Class, so getName is looked up on the class of that
    // object.
    jobject name = env().CallObjectMethod(class_, env().GetMethodID(classClass, "getName", "()Ljava/lang/String;"));
    std::string text = reportException() ? "" : toString(env(), static_cast<jstring>(name));
    env().DeleteLocalRef(name);
    env().DeleteLocalRef(classClass);
    return text;
}

jmethodID JavaHost::find(const std::string& method, const char* signature) const {
    jmethodID id = env().GetStaticMethodID(class_, method.c_str(), signature);
    // A failed lookup leaves a NoSuchMethodError pending, which must be cleared before further JNI
    // calls.
    if (!id) env().ExceptionClear();
    return id;
}

bool JavaHost::reportException() const {
    if (!env().ExceptionCheck()) return false;
    env().ExceptionDescribe();  // Also clears it.
    return true;
}

void JavaHost::callVoid(const std::string& method) {
    if (jmethodID id = find(method, "()V")) env().CallStaticVoidMethod(class_, id);
    reportException();
}

std::optional<bool> JavaHost::callBoolean(const std::string& method) {
    jmethodID id = find(method, "()Z");
    if (!id) return std::nullopt;
    const bool answer = env().CallStaticBooleanMethod(class_, id) == JNI_TRUE;
    // A method that throws answers false, not empty, since it does exist.
    return !reportException() && answer;
}

void JavaHost::openUrl(const std::string& url) { engine::sdl::openUrl(url); }

}  // namespace game
