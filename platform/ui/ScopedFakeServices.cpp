/*
 * Installs itself as the services in force; nested scopes must end in reverse order.
 */
#include "platform/ui/ScopedFakeServices.h"

namespace ui {

ScopedFakeServices::ScopedFakeServices() : m_previous(installedServices())
{
    setServices(this);
}

ScopedFakeServices::~ScopedFakeServices()
{
    setServices(m_previous);
}

} // namespace ui
