#pragma once

#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

// One network interface as the system reports it.
struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    bool hasAddress = false;
};

// Whether the network can be reached: some interface other than loopback is up with an address.
// It asks nothing of the network itself. --offline forces "not reachable".
class Reachability {
public:
    static NetworkReachability Current();
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    static void SetForcedOffline(bool offline);
    static bool forcedOffline();
    // Makes Application::IsNetworkReachable ask the device's interfaces.
    static void InstallAsApplicationCheck();

    static std::vector<NetworkInterface> Interfaces();
    static NetworkReachability FromInterfaces(const std::vector<NetworkInterface>& interfaces);
};

}  // namespace engine
