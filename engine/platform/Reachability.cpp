/*
 * Judges reachability from the local interface list alone. Interfaces collects and folds the
 * system's entries, FromInterfaces reduces them to one answer, and Current puts the forced-offline
 * flag ahead of both.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>

#include "engine/core/Screen.h"

namespace engine {

// The forced flag lives with the Application, so game code asking it and this agree.
void Reachability::SetForcedOffline(bool offline) { Application::SetForcedOffline(offline); }
bool Reachability::forcedOffline() { return Application::forcedOffline(); }

NetworkReachability Reachability::Current() {
    if (Application::forcedOffline()) return NetworkReachability::NotReachable;
    return FromInterfaces(Interfaces());
}

// The installed check looks at the interfaces only; unlike Current, it does not consult the forced
// flag, which Application holds itself.
void Reachability::InstallAsApplicationCheck() {
    Application::SetReachabilityCheck([] { return FromInterfaces(Interfaces()) != NetworkReachability::NotReachable; });
}

std::vector<NetworkInterface> Reachability::Interfaces() {
    ifaddrs* list = nullptr;
    // A failed query gives an empty list, which FromInterfaces turns into NotReachable.
    if (getifaddrs(&list) != 0) return {};
    // getifaddrs lists an interface once per address family; fold them by name.
    std::map<std::string, NetworkInterface> byName;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_name) continue;
        NetworkInterface& entry = byName[it->ifa_name];
        entry.name = it->ifa_name;
        // Flags are OR-ed over an interface's entries: if one entry for eth0 has no IP address and
        // the next has an IPv4 one, hasAddress ends true.
        entry.up = entry.up || ((it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING));
        entry.loopback = entry.loopback || (it->ifa_flags & IFF_LOOPBACK);
        // ifa_addr may be null, so it is tested before its family is read.
        const bool ip =
            it->ifa_addr && (it->ifa_addr->sa_family == AF_INET || it->ifa_addr->sa_family == AF_INET6);
        entry.hasAddress = entry.hasAddress || ip;
    }
    freeifaddrs(list);
    std::vector<NetworkInterface> out;
    for (auto& [name, entry] : byName) out.push_back(entry);
    return out;
}

NetworkReachability Reachability::FromInterfaces(const std::vector<NetworkInterface>& interfaces) {
    for (const NetworkInterface& i : interfaces) {
        if (i.up && !i.loopback && i.hasAddress) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

}  // namespace engine
