/*
 * Remembers where each thread last threw and turns addresses and type names into readable text.
 * The wrapped throw function stores raw return addresses in thread-local storage before the real
 * throw unwinds the stack. Names are looked up only when a description is asked for, which keeps
 * the throw itself cheap.
 */
#include "base/Diagnostics.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr std::size_t MaxFrames = 48;

// Only the first lastThrowDepth entries mean anything; the rest are left over or unset.
thread_local std::array<std::uintptr_t, MaxFrames> lastThrow;
thread_local std::size_t lastThrowDepth = 0;

std::string Demangle(const char* name)
{
    // The demangler allocates with malloc, so free must release the result. It gives null for a
    // name it cannot decode, and the name is then returned as it came.
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free);
    return plain ? plain.get() : name;
}

void IgnoreError(void*, const char*, int) {}

std::string FunctionAt(std::uintptr_t address)
{
    // Created on the first lookup and kept for the whole process, since libbacktrace has no call
    // to free it. The 1 allows use from several threads.
    static backtrace_state* const symbols = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
    const auto keepName = [](void* result, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
        if (symbol)
            *static_cast<std::string*>(result) = Demangle(symbol);
    };
    // Stays as it is when no symbol covers the address.
    std::string name = "?";
    // A return address points just past its call. Stepping back one byte lands inside the call, so
    // a call that ends a function is not credited to the function after it.
    if (symbols)
        backtrace_syminfo(symbols, address - 1, keepName, IgnoreError, &name);
    return name;
}

} // namespace

// The linker routes our throws through here (--wrap), because the stack is gone by the time one is caught.
extern "C" [[noreturn]] void __real___cxa_throw(void* exception, void* type, void (*destroy)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* exception, void* type, void (*destroy)(void*))
{
    lastThrowDepth = CaptureStack(lastThrow);
    __real___cxa_throw(exception, type, destroy);
}

std::string TypeName(const std::type_info& type)
{
    return Demangle(type.name());
}

std::string TypeName(const std::exception& exception)
{
    return TypeName(typeid(exception));
}

std::size_t CaptureStack(std::span<std::uintptr_t> frames)
{
    std::array<void*, MaxFrames> addresses;
    const int depth = backtrace(addresses.data(), static_cast<int>(std::min(frames.size(), MaxFrames)));
    for (int i = 0; i < depth; ++i)
        frames[i] = reinterpret_cast<std::uintptr_t>(addresses[i]);
    return depth;
}

std::string DescribeStack(std::span<const std::uintptr_t> frames)
{
    std::string text;
    for (const std::uintptr_t address : frames)
        text += "  at " + FunctionAt(address) + "\n";
    return text;
}

std::string DescribeLastThrow()
{
    // Taken once, so that an exception thrown inside a library is not blamed on an earlier throw of ours.
    return DescribeStack(std::span(lastThrow).first(std::exchange(lastThrowDepth, 0)));
}
