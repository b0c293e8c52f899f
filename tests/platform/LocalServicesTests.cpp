/*
 * Tests two local services against the real system: the file store against a limit on file size,
 * and the notifier against a message bus started for each test. In the notifier tests the fixture
 * owns the name of the desktop's notification service, so a call made by the notifier arrives at
 * AwaitCall. The test then answers through Send and Signal, and CountOpenings polls the notifier
 * until its notification has gone.
 */
#include "platform/desktop/DesktopNotifier.h"
#include "platform/local/DiskFileStore.h"
#include "support/TemporaryFolder.h"

#include <dbus/dbus.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace {

TEST(DiskFileStoreTest, AChangeThatRunsOutOfRoomLeavesTheFileAsItWas)
{
    const TemporaryFolder folder;
    DiskFileStore files(folder.Path());
    files.Write("file", "one");
    files.Append("file", " two");
    // Runs in the child process of EXPECT_EXIT, because a lowered hard limit could not be raised
    // again for the tests that follow.
    const auto changeWithoutRoom = [&] {
        const rlimit tenBytes{10, 10};
        // Going over the limit raises a signal that would end the process. With the signal
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        int failures = 0;
        // The file holds 7 bytes and the new text has 19, so writing needs 19 and appending 26.
        // Both exceed ten, which makes the expected exit code 2.
        for (const auto change : {&FileStore::Write, &FileStore::Append}) {
            try {
                (files.*change)("file", "more than ten bytes");
            } catch (const std::system_error&) {
                ++failures;
            }
        }
        _exit(failures);
    };
    EXPECT_EXIT(changeWithoutRoom(), testing::ExitedWithCode(2), "");
    EXPECT_EQ(files.Read("file"), "one two");
}

constexpr const char* Service = "org.freedesktop.Notifications";
using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

/// A session bus of its own, on which the test plays the desktop.
class DesktopNotifierTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The daemon goes into the background after printing its process ID, so closing the pipe
        // does not wait for the bus to end.
        const std::string command = "dbus-daemon --session --fork --print-pid --address=" + address;
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        ASSERT_EQ(std::fscanf(output.get(), "%d", &daemon), 1);
        // A private connection is not shared with other users of the library in this process, and
        // its owner must close it before giving up the last reference.
        desktop = dbus_connection_open_private(address.c_str(), nullptr);
        ASSERT_TRUE(desktop && dbus_bus_register(desktop, nullptr));
        dbus_bus_request_name(desktop, Service, 0, nullptr);
    }

    void TearDown() override
    {
        // SetUp may have stopped halfway, so both parts are checked. A process ID of 0 must not
        // reach kill, which would signal the test's whole process group.
        if (desktop) {
            dbus_connection_close(desktop);
            dbus_connection_unref(desktop);
        }
        if (daemon > 0)
            kill(daemon, SIGTERM);
    }

    Message AwaitCall(const char* method) const
    {
        // Waits up to 200 times 50 ms, about ten seconds. Messages other than the awaited call are
        // taken off the queue and dropped.
        for (int tries = 0; tries < 200 && dbus_connection_read_write(desktop, 50); ++tries) {
            while (Message message{dbus_connection_pop_message(desktop), dbus_message_unref}) {
                if (dbus_message_is_method_call(message.get(), Service, method))
                    return message;
            }
        }
        throw std::runtime_error(std::string("No call of ") + method);
    }

    void Send(DBusMessage* message, dbus_uint32_t id) const
    {
        const Message owned(message, dbus_message_unref);
        dbus_message_append_args(message, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(desktop, message, nullptr);
        dbus_connection_flush(desktop);
    }

    void Signal(const char* name, dbus_uint32_t id) const
    {
        Send(dbus_message_new_signal("/org/freedesktop/Notifications", Service, name), id);
    }

    /// How often the notification is opened before it has gone.
    static int CountOpenings(DesktopNotifier& notifier)
    {
        int openings = 0;
        for (int tries = 0; tries < 1000 && notifier.IsShowing(); ++tries) {
            openings += notifier.TakeOpened();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Gives -1 when the notification is still there after about ten seconds, so that a timeout
        // cannot pass for zero openings.
        return notifier.IsShowing() ? -1 : openings;
    }

    const TemporaryFolder folder;
    const std::string address = "unix:path=" + (folder.Path() / "bus").string();
    int daemon = 0;
    DBusConnection* desktop = nullptr;
};

TEST_F(DesktopNotifierTest, ShowsANotificationAndHearsOnlyOfItsOwnBeingOpened)
{
    DesktopNotifier notifier(address);
    // The notification gets the ID 7 in the reply. A click on 6 belongs to another program's
    // notification and must count as 0, and a click on 7 as 1.
    for (const dbus_uint32_t clicked : {6, 7}) {
        // The byte FF is not valid UTF-8, which D-Bus strings must be, so the replacement
        // character is expected in its place. The ampersand has to arrive escaped in the body.
        notifier.Show({"Title \xFF", "Crumb & Co", "/icon.png"});
        const Message call = AwaitCall("Notify");
        EXPECT_STREQ(dbus_message_get_signature(call.get()), "susssasa{sv}i");
        // These pointers lead into the message, so they are valid only while call is alive.
        const char *name, *icon, *title, *text;
        dbus_uint32_t replaced = 0;
        ASSERT_TRUE(dbus_message_get_args(call.get(), nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_UINT32, &replaced,
            DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID));
        EXPECT_STREQ(title, "Title \uFFFD");
        EXPECT_STREQ(text, "Crumb &amp; Co");

        // The reply goes first, since it tells the notifier which ID the two signals have to
        // match.
        Send(dbus_message_new_method_return(call.get()), 7);
        Signal("ActionInvoked", clicked);
        Signal("NotificationClosed", 7);
        EXPECT_EQ(CountOpenings(notifier), clicked == 7);
    }
}

TEST_F(DesktopNotifierTest, StaysSilentWithoutABusAndOutlivesOneThatEnds)
{
    DesktopNotifier unconnected(address + "-absent");
    unconnected.Show({"Title", "Text"});
    EXPECT_FALSE(unconnected.IsShowing());

    DesktopNotifier notifier(address);
    notifier.Show({"Title", "Text"});
    // The bus ends before Notify has been answered. Setting the process ID to 0 keeps TearDown
    // from signalling a process that has already gone.
    kill(std::exchange(daemon, 0), SIGTERM);
    EXPECT_EQ(CountOpenings(notifier), 0);
}

} // namespace
