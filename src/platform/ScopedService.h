#pragma once
// Installs a platform service for its lifetime and then puts the previous one back:
//
//     ScriptedClock clock;
//     ScopedClockService use(clock);
//
// Each service header names its own ScopedXxx with this template.

namespace tarvane {

template <class Service, void (*Set)(Service *), Service *(*Installed)()> class ScopedService {
public:
    explicit ScopedService(Service &service) : previous_(Installed()) { Set(&service); }
    ~ScopedService() { Set(previous_); }
    ScopedService(const ScopedService &) = delete;
    ScopedService &operator=(const ScopedService &) = delete;

private:
    Service *previous_;
};

} // namespace tarvane
