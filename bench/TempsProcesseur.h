#pragma once

#include <sys/resource.h>

// The CPU time this process has used so far, user and system, in milliseconds: what the bench's
// measuring programs report, whatever else the machine is doing.
inline double TempsProcesseurMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
