#include "ui/desktop/CompositorGlobals.h"

#include <dlfcn.h>

#include <type_traits>

#include <wayland-client-core.h>

namespace qeva {

namespace {

// libwayland-client is Qt's Wayland platform's: the program does not link it, which would load
// it at every start on X11 too, but uses the copy that platform has loaded.
struct WaylandClient {
    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registryInterface = nullptr;

    bool loaded() {
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return false;
        const auto find = [library](auto& symbol, const char* name) {
            symbol =
                reinterpret_cast<std::remove_reference_t<decltype(symbol)>>(dlsym(library, name));
            return symbol != nullptr;
        };
        const bool all =
            find(connect, "wl_display_connect") && find(disconnect, "wl_display_disconnect") &&
            find(roundtrip, "wl_display_roundtrip") &&
            find(marshalFlags, "wl_proxy_marshal_flags") && find(version, "wl_proxy_get_version") &&
            find(addListener, "wl_proxy_add_listener") && find(destroy, "wl_proxy_destroy") &&
            find(registryInterface, "wl_registry_interface");
        // The platform holds its own reference; this one only kept it from going meanwhile.
        dlclose(library);
        return all;
    }
};

// The registry's events, in the protocol's order: a global announced, a global gone.
struct RegistryListener {
    void (*global)(void* data, wl_proxy* registry, uint32_t name, const char* interface,
                   uint32_t version);
    void (*globalRemove)(void* data, wl_proxy* registry, uint32_t name);
};

void addGlobal(void* data, wl_proxy* /*registry*/, uint32_t /*name*/, const char* interface,
               uint32_t /*version*/) {
    static_cast<QStringList*>(data)->append(QString::fromLatin1(interface));
}

void removeGlobal(void* /*data*/, wl_proxy* /*registry*/, uint32_t /*name*/) {}

constexpr RegistryListener Listener{&addGlobal, &removeGlobal};

// wl_display's request get_registry.
constexpr uint32_t GetRegistry = 1;

} // namespace

QStringList compositorGlobals() {
    QStringList names;
    WaylandClient wayland;
    if (!wayland.loaded())
        return names;
    // The display Qt has connected to: libwayland finds it by WAYLAND_DISPLAY, as Qt did.
    wl_display* display = wayland.connect(nullptr);
    if (!display)
        return names;
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* registry = wayland.marshalFlags(displayProxy, GetRegistry, wayland.registryInterface,
                                              wayland.version(displayProxy), 0, nullptr);
    if (registry) {
        // The listener's members are the protocol's event handlers, in order.
        wayland.addListener(registry,
                            reinterpret_cast<void (**)()>(const_cast<RegistryListener*>(&Listener)),
                            &names);
        // One round trip: the compositor announces every global at once on a new registry.
        if (wayland.roundtrip(display) < 0)
            names.clear();
        wayland.destroy(registry);
    }
    wayland.disconnect(display);
    return names;
}

} // namespace qeva
