#pragma once

#include "platform/ui/FakeServices.h"

namespace ui {

// A FakeServices that is in force for its lifetime and puts the previous services back when it
// goes.
class ScopedFakeServices : public FakeServices
{
  public:
    ScopedFakeServices();
    ~ScopedFakeServices() override;
    ScopedFakeServices(const ScopedFakeServices&) = delete;
    ScopedFakeServices& operator=(const ScopedFakeServices&) = delete;

  private:
    Services* m_previous = nullptr;
};

} // namespace ui
