#include "ui/CompositorGlobals.h"

#include <wayland-client.h>

namespace qeva {

namespace {

void addGlobal(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
               uint32_t /*version*/) {
    static_cast<QStringList*>(data)->append(QString::fromLatin1(interface));
}

void removeGlobal(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener{&addGlobal, &removeGlobal};

} // namespace

QStringList compositorGlobals() {
    QStringList names;
    // The display Qt has connected to: libwayland finds it by WAYLAND_DISPLAY, as Qt did.
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return names;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &names);
    // One round trip: the compositor announces every global at once on a new registry.
    if (wl_display_roundtrip(display) < 0)
        names.clear();
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return names;
}

} // namespace qeva
