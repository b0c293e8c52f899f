#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class DeviceObject;

/// Keeps a device-side object alive. Empty stands for "no object".
using DeviceHandle = std::shared_ptr<DeviceObject>;
using DeviceValue = std::variant<std::monostate, std::int64_t, std::string, DeviceHandle>;
using DeviceArguments = std::vector<DeviceValue>;
using DeviceMethod = std::function<DeviceValue(const DeviceArguments&)>;

/// The device has no such class or method, or a method answered with a value of another type.
class DeviceBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object on the device's side of the bridge: a set of methods called by name.
class DeviceObject {
public:
    using Methods = std::map<std::string, DeviceMethod, std::less<>>;

    static DeviceHandle Create(Methods methods);

    /// Lets through whatever the method throws.
    DeviceValue Call(std::string_view method, const DeviceArguments& arguments = {}) const;

    /// A method that answers nothing gives an empty text, an empty handle or 0.
    template <class Result>
    Result Call(std::string_view method, const DeviceArguments& arguments = {}) const
    {
        const DeviceValue value = Call(method, arguments);
        if (const Result* result = std::get_if<Result>(&value))
            return *result;
        if (!std::holds_alternative<std::monostate>(value))
            throw DeviceBridgeError("Unexpected result from " + std::string(method));
        return {};
    }

private:
    Methods methods;
};

/// Reaches the device's own classes by name. A platform registers the classes that it has.
class DeviceBridge {
public:
    /// The static method that NewObject calls.
    static constexpr const char* Constructor = "<new>";

    /// Replaces an earlier class of that name.
    void RegisterClass(const std::string& className, DeviceObject::Methods staticMethods);
    void UnregisterClass(const std::string& className);

    /// The object that answers the class's static methods; never empty.
    DeviceHandle GetClass(std::string_view className) const;

    DeviceHandle NewObject(std::string_view className, const DeviceArguments& arguments = {}) const;

private:
    std::map<std::string, DeviceHandle, std::less<>> classes;
};
