/*
 * Shows a banner through the desktop's notification service on D-Bus and finds out whether the
 * player clicked it. Show sends the call and keeps its serial without waiting for the reply.
 * TakeOpened, called again and again, reads the reply with the banner's id and then compares later
 * signals with that id. Show opens the connection when there is none, so a lost one is tried again
 * with the next banner.
 */
#include "platform/desktop/DesktopNotifier.h"

#include "base/text/Utf8.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
// The bus delivers broadcast signals only to those who ask for them. These include signals about
// other programs' banners, which Receive sorts out by id.
constexpr const char* Signals = "type='signal',interface='org.freedesktop.Notifications'";
constexpr dbus_int32_t DesktopsOwnTimeout = -1;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

Message NewCall(const char* method)
{
    return {dbus_message_new_method_call(Service, ServicePath, Service, method), dbus_message_unref};
}

void AppendText(DBusMessageIter& arguments, const std::string& text)
{
    // The library aborts the process on text that is not valid UTF-8.
    const std::string valid = Utf8::Encode(Utf8::Decode(text));
    // For a string the library wants the address of the pointer, and it copies the characters, so
    // the local text may go afterwards.
    const char* characters = valid.c_str();
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &characters);
}

// The texts are appended as strings, so a signature other than "s" works only with an empty list,
// as for the hints.
void AppendArray(DBusMessageIter& arguments, const char* signature, std::initializer_list<const char*> texts)
{
    DBusMessageIter array;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &array);
    for (const char* text : texts)
        AppendText(array, text);
    dbus_message_iter_close_container(&arguments, &array);
}

/// A notification's body is read as markup.
std::string EscapeMarkup(const std::string& text)
{
    std::string escaped;
    // Each character is looked at once, so the ampersands written here are not escaped again: "A &
    // B" grows from 5 characters to 9.
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return escaped;
}

// The order and types of the arguments are fixed by the service's Notify method. A replacedId of 0
// asks for a new banner; any other updates that one in place.
Message NewNotification(const Notifier::Banner& banner, dbus_uint32_t replacedId)
{
    Message call = NewCall("Notify");
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    AppendText(arguments, "Quorvane");
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacedId);
    AppendText(arguments, banner.iconFile);
    AppendText(arguments, banner.title);
    AppendText(arguments, EscapeMarkup(banner.text));
    // Actions come in pairs of key and label. "default" is the one invoked by a click on the
    // banner itself, and without it there would be no ActionInvoked to wait for.
    AppendArray(arguments, "s", {"default", "Quorvane"});
    AppendArray(arguments, "{sv}", {});
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &DesktopsOwnTimeout);
    return call;
}

/// 0 when the message does not begin with one.
dbus_uint32_t ReadId(DBusMessage& message)
{
    dbus_uint32_t id = 0;
    // The reply to Notify and both signals that Receive looks for begin with the id, so one reader
    // serves them all. An error reply begins with a text, if anything, and leaves 0.
    dbus_message_get_args(&message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    return id;
}

} // namespace

DesktopNotifier::~DesktopNotifier()
{
    Disconnect();
}

std::string DesktopNotifier::FindSessionBus()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The overload with an error code reports a missing file as false instead of throwing.
    if (runtime && std::filesystem::is_socket(std::string(runtime) + "/bus", error))
        return "unix:path=" + std::string(runtime) + "/bus";
    return {};
}

void DesktopNotifier::Show(const Banner& banner)
{
    if (Connect())
        awaitedReply = Send(*NewNotification(banner, shownId));
}

void DesktopNotifier::Withdraw()
{
    awaitedReply = 0;
    // Forgetting the id makes a second call do nothing. An id other than 0 also implies a
    // connection, because Disconnect resets it, so Send needs no check.
    if (const dbus_uint32_t id = std::exchange(shownId, 0)) {
        const Message call = NewCall("CloseNotification");
        dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        Send(*call);
    }
}

bool DesktopNotifier::TakeOpened()
{
    if (!connection)
        return false;
    // A timeout of 0 reads what has arrived without blocking. Messages that came before a loss of
    // connection are still handled below, and only then is it closed.
    const bool connected = dbus_connection_read_write(connection, 0);
    bool opened = false;
    // Every message must go through Receive, even once a click is found, since a later one may
    // close the banner.
    while (const Message message{dbus_connection_pop_message(connection), dbus_message_unref})
        opened |= Receive(*message);
    if (!connected)
        Disconnect();
    return opened;
}

bool DesktopNotifier::Connect()
{
    if (connection || busAddress.empty())
        return connection != nullptr;
    // A private connection belongs to this object alone, which may therefore close it. It has to
    // be registered with the bus before it can ask for signals.
    connection = dbus_connection_open_private(busAddress.c_str(), nullptr);
    if (connection && dbus_bus_register(connection, nullptr))
        dbus_bus_add_match(connection, Signals, nullptr);
    else
        Disconnect();
    return connection != nullptr;
}

void DesktopNotifier::Disconnect()
{
    awaitedReply = shownId = 0;
    if (connection) {
        // A private connection must be closed before its last reference is given up.
        dbus_connection_close(connection);
        dbus_connection_unref(std::exchange(connection, nullptr));
    }
}

std::uint32_t DesktopNotifier::Send(DBusMessage& message)
{
    dbus_uint32_t serial = 0;
    dbus_connection_send(connection, &message, &serial);
    dbus_connection_flush(connection);
    return serial;
}

bool DesktopNotifier::Receive(DBusMessage& message)
{
    // Signals have a reply serial of 0, so without the first test they would pass for the reply
    // when none is awaited.
    if (awaitedReply != 0 && dbus_message_get_reply_serial(&message) == awaitedReply) {
        awaitedReply = 0;
        shownId = ReadId(message);
    }
    // If the reply to serial 7 brought id 42, a click on 42 returns true, while signals for other
    // ids are ignored. Once 42 is closed shownId is 0, and nothing matches until the next reply.
    if (shownId == 0 || ReadId(message) != shownId)
        return false;
    if (dbus_message_is_signal(&message, Service, "NotificationClosed"))
        shownId = 0;
    return dbus_message_is_signal(&message, Service, "ActionInvoked");
}
