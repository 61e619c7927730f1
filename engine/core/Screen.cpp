/*
 * Holds process-wide screen and application settings as plain variables behind static accessors,
 * while quitting and the headless query go to the current engine when there is one.
 */
#include "engine/core/Screen.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {
int screenWidth = 1280;
int screenHeight = 720;
float screenDpi = 96.0f;
bool screenNeverSleep = false;
std::string dataPath = ".";
int frameRate = -1;
std::function<bool()> reachabilityCheck;
bool offlineForced = false;
}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
float Screen::dpi() {
    return screenDpi;
}
void Screen::SetSize(int w, int h, float d) {
    screenWidth = w;
    screenHeight = h;
    screenDpi = d;
}
void Screen::SetNeverSleep(bool value) {
    screenNeverSleep = value;
}
bool Screen::neverSleep() {
    return screenNeverSleep;
}

const char* Application::persistentDataPath() {
    // The pointer refers to the stored string, so it is good only until the next
    // SetPersistentDataPath call.
    return dataPath.c_str();
}
void Application::SetPersistentDataPath(const char* path) {
    dataPath = path;
}
int Application::targetFrameRate() {
    return frameRate;
}
void Application::SetTargetFrameRate(int fps) {
    frameRate = fps;
}
void Application::Quit(int exitCode) {
    // With no engine there is nothing to stop, and the request is dropped.
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit(exitCode);
}
bool Application::isHeadless() {
    Engine* e = Engine::CurrentOrNull();
    // No engine counts as headless.
    return !e || e->IsHeadless();
}

}  // namespace engine

namespace engine {

bool Application::IsNetworkReachable() {
    // Tested first, so the platform check is not even called while offline is forced. With no
    // check installed, the network is reported as reachable.
    if (offlineForced) return false;
    return reachabilityCheck ? reachabilityCheck() : true;
}
void Application::SetReachabilityCheck(std::function<bool()> check) {
    reachabilityCheck = std::move(check);
}
void Application::SetForcedOffline(bool offline) { offlineForced = offline; }
bool Application::forcedOffline() { return offlineForced; }

}  // namespace engine
