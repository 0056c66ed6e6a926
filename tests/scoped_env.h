// Shared by the tests that read the environment: sets or clears one variable for a scope and puts the old value
// back afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace quor::testing {

class ScopedEnv {
public:
    /// Sets `name` to `value`, or clears it when `value` is null.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace quor::testing
