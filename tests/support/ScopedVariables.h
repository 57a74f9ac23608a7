/*
 * Saves each variable's value, or its absence, before the first set or unset of it, and restores
 * them all on destruction.
 */
#pragma once
// Environment variables set or unset for a test's life, as they were after
// it.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace zttest {

class ScopedVariables {
public:
    ScopedVariables() = default;
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;
    ~ScopedVariables() {
        for (const auto& [name, value] : kept_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    void set(const char* name, const std::string& value) {
        keep(name);
        setenv(name, value.c_str(), 1);
    }
    void unset(const char* name) {
        keep(name);
        unsetenv(name);
    }

private:
    void keep(const char* name) {
        const char* value = std::getenv(name);
        // emplace keeps only the first saved value per name, so setting a variable twice still
        // restores its value from before the first set.
        kept_.emplace(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    std::map<std::string, std::optional<std::string>> kept_;
};

}  // namespace zttest
