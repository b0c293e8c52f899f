/*
 * Gives access to device classes by name: a class is itself an object whose methods are the static
 * ones, so finding a class and calling a method are both map searches that throw DeviceBridgeError
 * on a missing name.
 */
#include "platform/DeviceBridge.h"

#include <utility>

DeviceHandle DeviceObject::Create(Methods methods)
{
    auto object = std::make_shared<DeviceObject>();
    object->methods = std::move(methods);
    return object;
}

DeviceValue DeviceObject::Call(std::string_view method, const DeviceArguments& arguments) const
{
    const auto found = methods.find(method);
    if (found == methods.end())
        throw DeviceBridgeError("No such method: " + std::string(method));
    return found->second(arguments);
}

void DeviceBridge::RegisterClass(const std::string& className, DeviceObject::Methods staticMethods)
{
    classes[className] = DeviceObject::Create(std::move(staticMethods));
}

void DeviceBridge::UnregisterClass(const std::string& className)
{
    // Handles share ownership, so a class fetched earlier still answers after it is removed here.
    classes.erase(className);
}

DeviceHandle DeviceBridge::GetClass(std::string_view className) const
{
    const auto found = classes.find(className);
    if (found == classes.end())
        throw DeviceBridgeError("No such class: " + std::string(className));
    return found->second;
}

DeviceHandle DeviceBridge::NewObject(std::string_view className, const DeviceArguments& arguments) const
{
    // The constructor is looked up like any other static method: a class without one throws, and
    // one that answers nothing gives an empty handle.
    return GetClass(className)->Call<DeviceHandle>(Constructor, arguments);
}
