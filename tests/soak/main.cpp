// Soak test of the real program under Xvfb: bounded random user input in every window, then
// the program must still answer, must not have grown, and must end cleanly by QUIT.
//
// Environment: KORVALO (the program, required), SOAK_SEED (replays a run), SOAK_EVENTS,
// SOAK_WARMUP_EVENTS, SOAK_SECONDS (time limit of the random phase), SOAK_GROWTH_LIMIT_KB,
// SOAK_TRACE (print every action), KORVALO_LSAN_SUPPRESSIONS (used when LSAN_OPTIONS names
// none).
#include "soakrun.h"
#include "xsession.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char **environ;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

std::string variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

long number(const char *name, long fallback)
{
    const std::string text = variable(name);
    return text.empty() ? fallback : std::strtol(text.c_str(), nullptr, 10);
}

std::string joined(const std::string &options, const std::string &more)
{
    return options.empty() ? more : options + ":" + more;
}

// Ours, with the program on X11 whatever the caller chose, and in a sanitized build without
// ASan's quarantine, which would hold freed memory and hide what the program really keeps.
std::vector<std::string> programEnvironment()
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("ASAN_OPTIONS=", 0) != 0 &&
            text.rfind("LSAN_OPTIONS=", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("QT_QPA_PLATFORM=xcb");
    std::string asan = variable("ASAN_OPTIONS");
    if (Sanitized)
        asan = joined(asan, "quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    if (!asan.empty())
        environment.push_back("ASAN_OPTIONS=" + asan);
    std::string lsan = variable("LSAN_OPTIONS");
    const std::string suppressions = variable("KORVALO_LSAN_SUPPRESSIONS");
    if (lsan.find("suppressions=") == std::string::npos && !suppressions.empty())
        lsan = joined(lsan, "suppressions=" + suppressions + ":print_suppressions=0");
    if (!lsan.empty())
        environment.push_back("LSAN_OPTIONS=" + lsan);
    return environment;
}

} // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // keeps our lines in order with the program's
    SoakOptions options;
    options.program = variable("KORVALO");
    if (options.program.empty()) {
        std::fprintf(stderr, "soak: FAIL: set KORVALO to the program to soak\n");
        return 1;
    }
    const std::string seed = variable("SOAK_SEED");
    const char *const seedText = seed.c_str();
    options.seed = seed.empty() ? std::random_device()() : std::strtoull(seedText, nullptr, 10);
    options.events = number("SOAK_EVENTS", options.events);
    options.warmupEvents = number("SOAK_WARMUP_EVENTS", options.warmupEvents);
    options.timeLimit = std::chrono::seconds(number("SOAK_SECONDS", options.timeLimit.count()));
    // AddressSanitizer's allocator keeps more than it gives back even without its quarantine:
    // 20,000 events add about 2.2 MB there against 0.3 to 0.6 MB in an ordinary build. The
    // sanitized run still bounds the growth, loosely, to catch a gross accumulation.
    options.growthLimitKb = number("SOAK_GROWTH_LIMIT_KB", Sanitized ? 8192 : 1024);
    options.trace = !variable("SOAK_TRACE").empty();
    options.environment = programEnvironment();
    if (Sanitized)
        std::printf("soak: sanitized build; the program runs without ASan's quarantine\n");

    std::string error;
    const std::unique_ptr<XSession> x = XSession::open(error);
    if (!x) {
        std::fprintf(stderr, "soak: FAIL: %s\n", error.c_str());
        return 1;
    }
    SoakRun soak(*x, std::move(options));
    const bool passed = soak.run();
    std::printf("soak: %s\n", passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}
