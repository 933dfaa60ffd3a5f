// "Who is it" of the finished program, through a proxy of the test's own that plays the registries as well.
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "Product.h"
#include "tree/TreeMessages_win.h"

namespace brennvar::test {
namespace {

constexpr int kWhoIs = 1401;
constexpr int kAddress = 1431, kStart = 1432, kStop = 1433, kStatus = 1437;
constexpr int kDetailsAddress = 1420;

class WhoIsTest : public ProductFixture {
protected:
    [[nodiscard]] static Lines Printed(HWND dialog) {
        Lines lines;
        for (const auto& row : ListRows(FindVisibleChild(dialog, kTreeClass), 1, 100)) lines.push_back(row.front());
        return lines;
    }
    static void ExpectPrinted(HWND dialog, const Lines& expected, Place place = Place::current()) {
        (void)WaitUntil([&] { return Printed(dialog) == expected; });
        EXPECT_EQ(Printed(dialog), expected) << "line " << place.line();
    }
};

TEST_F(WhoIsTest, AsksThroughTheProxyFollowsTheReferralAndStopsWhenNothingIsSaid) {
    const LoopbackServer::Connection silent = {.steps = {{"\r\n\r\n", ""}}, .closes = false};
    const LoopbackServer server(
        {{.steps = {{"\r\n\r\n", "HTTP/1.0 200 OK\r\nVia: test\r\n\r\n"},
                    {"\r\n", "# see\r\n\r\nOrgName:  RIPE Network Coordination Centre\r\n"}}},
         {.steps = {{"\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\n% welcome\n"},
                    {"\r\n", "inetnum:  93.184.216.0\r\n\n\tnetname: TEST \nno end"}}},
         {.steps = {{"\r\n\r\n", "HTTP/1.0 407 Who are you\r\n\r\n"}}},
         {.steps = {{"\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\n"}, {"\r\n", "asked again\n"}}},
         silent,
         silent});
    Start({"option-text 66 127.0.0.1", "option 67 " + std::to_string(server.Port()), "option-text 68 Aladdin",
           "option-text 69 open sesame", "connection ESTAB-OUT 10.1.2.3:49152 93.184.216.34:443 900077 0 0"});
    Require(m_service->WaitForJournal("EVENT driver-loaded"));
    Ask(m_window, WM_COMMAND, kConnectionsPage);
    Require(WaitUntil([&] { return List() != nullptr && ListRowCount(List()) == 1; }));
    Ask(List(), kTreeSelectRow, 0);
    Ask(List(), kTreeFocusRow, 0);
    Press(kWhoIs);
    const HWND dialog = NextWindow("Who is it");
    const auto address = [&] { return WindowText(::GetDlgItem(dialog, kAddress)); };
    ExpectPrinted(dialog, {"% welcome", "inetnum:  93.184.216.0", "netname: TEST", "no end"});
    EXPECT_EQ(address(), "93.184.216.34");
    const std::string login = "Proxy-authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n";
    EXPECT_EQ(server.Received(), (Lines{"CONNECT whois.arin.net:43 HTTP/1.0\r\n" + login +
                                            "User-Agent: Harrowlyn Update\r\n\r\n+ 93.184.216.34\r\n",
                                        "CONNECT whois.ripe.net:43 HTTP/1.0\r\n" + login +
                                            "User-Agent: Harrowlyn Update\r\n\r\n93.184.216.34\r\n"}));
    // The dialog stands, and takes another address.
    SetText(::GetDlgItem(dialog, kAddress), "  192.0.2.9 ");
    Require(PressWhenEnabled(dialog, kStart));
    ExpectPrinted(dialog, {"Cannot login to proxy, authorisation required",
                           "The proxy wants a user name and a password that it knows. Check them in the options, "
                           "under Miscellaneous."});

    // From the details as well, which keep the control center from input: the dialog works beside them, and stays
    // when they are closed.
    ::PostMessageA(List(), WM_KEYDOWN, VK_RETURN, 0);
    const HWND details = NextWindow("Connection details");
    ::PostMessageA(::GetDlgItem(details, kDetailsAddress), BM_CLICK, 0, 0);
    Require(WaitUntil([&] { return (ModeOf(details) & GUI_INMENUMODE) != 0; }));
    ::PostMessageA(details, WM_KEYDOWN, 'W', 0);
    ExpectPrinted(dialog, {"asked again"});
    EXPECT_EQ(address(), "93.184.216.34");
    EXPECT_FALSE(::IsWindowEnabled(m_window));
    Close(details);
    EXPECT_TRUE(::IsWindowVisible(dialog) && ::IsWindowEnabled(dialog));

    // While the proxy is silent it can be stopped, and the program ends.
    const auto start = [&](std::size_t connections) {
        Require(PressWhenEnabled(dialog, kStart));
        Require(WaitUntil([&] {
            const Lines received = server.Received();
            return received.size() == connections && received.back().ends_with("\r\n\r\n");
        }));
    };
    start(5);
    ExpectPrinted(dialog, {"Getting data, please wait..."});
    Require(PressWhenEnabled(dialog, kStop));
    EXPECT_TRUE(
        WaitUntil([&] { return ::IsWindowEnabled(::GetDlgItem(dialog, kStart)) && Printed(dialog).empty(); }));
    EXPECT_EQ(WindowText(::GetDlgItem(dialog, kStatus)), "Stopped.");
    start(6);
    Leave();
}

}  // namespace
}  // namespace brennvar::test
