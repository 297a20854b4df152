/*
 * Holds the single shared PlatformServices, created on the first call.
 */
#include "platform/platform_services.h"

namespace engine {

PlatformServices& services() {
    static PlatformServices s;
    return s;
}

}  // namespace engine
