#include "tools/WSocket.h"

#include <gtest/gtest.h>

#include "support/FakeTransport.h"

namespace brennvar {
namespace {

using std::chrono::milliseconds;
using test::FakeClock;
using test::FakePeer;

const StreamEndpoint kServer{.host = "whois.example", .port = 43};

class WSocketTest : public testing::Test {
protected:
    FakeClock clock;
    FakePeer peer{clock};
    CWSocket socket{peer.Transport(), clock};
    ProxySettings proxy{.host = "proxy.example", .port = 3128, .user = {}, .password = {}};

    WSocketTest() { peer.names = {{"whois.example", "192.0.2.43"}, {"proxy.example", "192.0.2.31"}}; }

    void Connect(ConnectStyle style = ConnectStyle::Http10) { socket.Connect(kServer, proxy, style); }
    // What connecting ends with: message, number and peer.
    void ExpectFailure(SocketMessage message, std::uint32_t code, SocketPeer which,
                       const StreamEndpoint& server = kServer) {
        try {
            socket.Connect(server, proxy, ConnectStyle::Http10);
            ADD_FAILURE() << "connected";
        } catch (const SocketError& error) {
            EXPECT_STREQ(error.what(), TextOf(message));
            EXPECT_EQ(error.code, code);
            EXPECT_EQ(error.peer, which);
        }
    }
};

TEST_F(WSocketTest, SendsAllThatTheSystemTakesInPieces) {
    proxy.host.clear();
    peer.mostPerSend = 4;
    Connect();
    socket.Send("0123456789", milliseconds(7));
    EXPECT_EQ(peer.sent, "0123456789");
    EXPECT_EQ(peer.sendSizes, (std::vector<std::size_t>{10, 6, 2}));
    peer.sendErrors[5] = kErrorConnectionLost;
    try {
        socket.Send("0123456789", milliseconds(7));
        ADD_FAILURE() << "sent";
    } catch (const SocketError& error) {
        EXPECT_EQ(error.code, kErrorConnectionLost);
    }
    EXPECT_EQ(peer.sent, "01234567890123");
}

TEST_F(WSocketTest, SpellsConnectAsWhoisAndAsMailDo) {
    peer.closesAtEnd = false;
    peer.Say("\r\n\r\n", {"HTTP/1.0 200 OK\r\n\r\n"});
    Connect();
    EXPECT_EQ(peer.sent, "CONNECT whois.example:43 HTTP/1.0\r\nUser-Agent: Harrowlyn Update\r\n\r\n");
    EXPECT_EQ(peer.connections.front().address, "192.0.2.31");
    EXPECT_EQ(peer.lookups, std::vector<std::string>{"proxy.example"});

    proxy.user = "Aladdin";
    proxy.password = "open sesame";
    peer.sent.clear();
    peer.Say("\r\n\r\n", {"HTTP/1.0 200 OK\r\n\r\n"});
    Connect();
    EXPECT_EQ(peer.sent,
              "CONNECT whois.example:43 HTTP/1.0\r\n"
              "Proxy-authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
              "User-Agent: Harrowlyn Update\r\n\r\n");

    peer.sent.clear();
    peer.Say("\r\n\r\n", {"HTTP/1.1 200 OK\r\n\r\n"});
    Connect(ConnectStyle::Http11);
    EXPECT_EQ(peer.sent,
              "CONNECT whois.example:43 HTTP/1.1\r\nHost: whois.example:43\r\n"
              "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n\r\n");
}

TEST_F(WSocketTest, GivesTheServerWhatStandsBehindTheEmptyLine) {
    peer.Say("\r\n\r\n", {"HTTP/1.1 200 Connection established\r\nVia: x\r\n\r", "\n% whois\n\r\n\r\nbody"});
    Connect();
    EXPECT_EQ(socket.Receive(4, milliseconds(1)), "% wh");
    EXPECT_EQ(socket.Receive(100, milliseconds(1)), "ois\n\r\n\r\nbody");
    EXPECT_EQ(socket.Receive(100, milliseconds(1)), "");
}

TEST_F(WSocketTest, TakesEveryStatusOf200To299AsTheTunnel) {
    struct Row {
        std::string reply;
        bool isTunnel;
        SocketMessage message;
        std::uint32_t code;
    };
    const Row rows[] = {
        {"HTTP/1.1 200\r\n\r\n", true, {}, 0},
        {"HTTP/1.0 299 Odd\n\n", true, {}, 0},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", true, {}, 0},
        {"HTTP/1.1 199 Odd\r\n\r\n", false, SocketMessage::ProxyLogin, kErrorConnectionLost},
        {"HTTP/1.1 300 Odd\r\n\r\n", false, SocketMessage::ProxyLogin, 300},
        {"HTTP/1.1 407 Who are you\r\nX: y\r\n\r\nbody", false, SocketMessage::ProxyNeedsLogin, 407},
        {"HTTP/1.1 407 Who are you\r\n", false, SocketMessage::ProxyNeedsLogin, 407},  // and closed
        {"HTTP/1.1 200 OK\r\nX: y\r\n", false, SocketMessage::ProxyLogin, kErrorConnectionLost},
        {"", false, SocketMessage::ProxyLogin, kErrorConnectionLost},
        {"SSH-2.0-OpenSSH\r\n", false, SocketMessage::ProxyLogin, 0},
        {"HTTP/1.1 2000 OK\r\n\r\n", false, SocketMessage::ProxyLogin, 0},
        {"HTTP/1.1 099 OK\r\n\r\n", false, SocketMessage::ProxyLogin, 0},
        {"HTTP/1.1 600 OK\r\n\r\n", false, SocketMessage::ProxyLogin, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        peer.script.clear();
        if (row.reply.empty()) {
            peer.script.push_back({.until = "\r\n\r\n", .pieces = {}});
        } else {
            peer.Say("\r\n\r\n", {row.reply});
        }
        if (row.isTunnel) {
            EXPECT_NO_THROW(Connect());
        } else {
            const int closes = peer.closes;
            ExpectFailure(row.message, row.code, SocketPeer::Proxy);
            EXPECT_EQ(peer.closes, closes + 1);
        }
        socket.Close();
    }
}

TEST_F(WSocketTest, KnowsAForeignProtocolByItsFirstLetters) {
    // A server that speaks first and then waits would hold the look-up until its time-out.
    peer.closesAtEnd = false;
    peer.Say("", {"22"});
    ExpectFailure(SocketMessage::ProxyLogin, 0, SocketPeer::Proxy);
    EXPECT_EQ(clock.elapsed, FakeClock().elapsed);
}

TEST_F(WSocketTest, ReadsNoMoreThanSixteenKilobytesOfHeaders) {
    const std::string status = "HTTP/1.1 200 OK\r\n";
    for (const std::size_t size : {16384UL, 16385UL}) {
        SCOPED_TRACE(size);
        // One header that fills what the status line and the empty line leave.
        const std::string header = "X: " + std::string(size - status.size() - 2 - 3 - 2, 'x') + "\r\n";
        ASSERT_EQ(status.size() + header.size() + 2, size);
        peer.Say("\r\n\r\n", {status + header + "\r\n"});
        if (size == 16384) {
            EXPECT_NO_THROW(Connect());
        } else {
            ExpectFailure(SocketMessage::ProxyLogin, 0, SocketPeer::Proxy);
        }
    }
    peer.Say("\r\n\r\n", {status + std::string(1'000'000, 'x')});  // a line without an end
    ExpectFailure(SocketMessage::ProxyLogin, 0, SocketPeer::Proxy);
    EXPECT_LE(peer.readSizes.size(), 3 * 17U + 2);
}

TEST_F(WSocketTest, GivesUpAProxyThatIsSilentOrDrips) {
    peer.closesAtEnd = false;
    peer.script.push_back({.until = "\r\n\r\n", .pieces = {}});
    ExpectFailure(SocketMessage::Connect, kErrorTimedOut, SocketPeer::Proxy);
    EXPECT_EQ(clock.elapsed - FakeClock().elapsed, milliseconds(10'000));

    FakePeer::Exchange drip{.until = "\r\n\r\n", .pieces = {}};
    const std::string reply = "HTTP/1.1 200 OK\r\n" + std::string(1000, 'x');
    for (const char c : reply) drip.pieces.push_back({.bytes = {c}, .after = milliseconds(1000)});
    peer.script.push_back(drip);
    const milliseconds before = clock.elapsed;
    ExpectFailure(SocketMessage::Connect, kErrorTimedOut, SocketPeer::Proxy);
    EXPECT_EQ(clock.elapsed - before, milliseconds(30'000));
}

TEST_F(WSocketTest, AsksNobodyAboutWhatIsNoHost) {
    const std::string hosts[] = {"",     "a b",   "a\r\nX: y",          "a\nb", std::string("a\0b", 3),
                                 "a\tb", "a\x7F", std::string(256, 'a')};
    for (const std::string& host : hosts) {
        SCOPED_TRACE(host);
        ExpectFailure(SocketMessage::InvalidParameters, 87, SocketPeer::Server, {host, 43});
    }
    ExpectFailure(SocketMessage::InvalidParameters, 87, SocketPeer::Server, {"whois.example", 0});
    proxy.port = 0;
    ExpectFailure(SocketMessage::InvalidParameters, 87, SocketPeer::Proxy);
    proxy.host = std::string("127.0.0.1\0x", 11);
    proxy.port = 80;
    ExpectFailure(SocketMessage::InvalidParameters, 87, SocketPeer::Proxy);
    EXPECT_TRUE(peer.lookups.empty());
    EXPECT_TRUE(peer.connections.empty());
}

// Bytes of a literal with zeros in it.
template <std::size_t size>
std::string Raw(const char (&text)[size]) {
    return {text, size - 1};
}

class Socks5Test : public WSocketTest {
protected:
    StreamEndpoint server = kServer;

    Socks5Test() { proxy.kind = ProxyKind::Socks5; }
    void Connect(const StreamEndpoint& to) { socket.Connect(to, proxy, ConnectStyle::Http10); }
    void ExpectRefusal(SocketMessage message, std::uint32_t code, SocketPeer which) {
        ExpectFailure(message, code, which, server);
        peer.script.clear();
    }
};

TEST_F(Socks5Test, AsksForANameWithoutALogin) {
    // The reply comes byte by byte, and with it the server's first words.
    peer.Say(Raw("\5\1\0"), {"\5", Raw("\0")});
    peer.Say(Raw("\0\53"), {"\5", Raw("\0"), Raw("\0"), "\1", Raw("\0\0\0\0\0"), Raw("\0hello")});
    Connect(server);
    EXPECT_EQ(peer.sent, Raw("\5\1\0\5\1\0\3\15whois.example\0\53"));
    EXPECT_EQ(socket.Receive(100, milliseconds(1)), "hello");
}

TEST_F(Socks5Test, LogsInAndAsksForADottedAddress) {
    proxy.user = "fred";
    proxy.password = "s3cret";
    server = {.host = "192.0.2.7", .port = 0x1234};
    peer.Say(Raw("\5\2\0\2"), {"\5\2"});
    peer.Say("s3cret", {Raw("\1\0")});
    peer.Say("\x12\x34", {Raw("\5\0\0\4") + std::string(16, '\0') + "\1\2"});
    Connect(server);
    EXPECT_EQ(peer.sent, Raw("\5\2\0\2\1\4fred\6s3cret\5\1\0\1\300\0\2\7\x12\x34"));
    EXPECT_EQ(socket.Receive(100, milliseconds(1)), "");
}

TEST_F(Socks5Test, DoesNotLogInWhereNothingIsAsked) {
    proxy.user = "fred";
    peer.Say(Raw("\5\2\0\2"), {Raw("\5\0")});
    peer.Say(Raw("\0\53"), {Raw("\5\0\0\3\2ab\1\2")});  // bound to a name
    Connect(server);
    EXPECT_EQ(peer.sent, Raw("\5\2\0\2\5\1\0\3\15whois.example\0\53"));
    EXPECT_EQ(socket.Receive(100, milliseconds(1)), "");
}

TEST_F(Socks5Test, TellsWhyItWasRefused) {
    struct Row {
        std::string method;
        SocketMessage message;
    };
    const Row rows[] = {
        {"\5\xFF", SocketMessage::ProxyNeedsLogin}, {"\5\2", SocketMessage::ProxyNeedsLogin},
        {"\5\1", SocketMessage::ProxyLogin},        {Raw("\4\0"), SocketMessage::ProxyLogin},
        {"HT", SocketMessage::ProxyLogin},
    };
    for (const Row& row : rows) {
        peer.Say(Raw("\5\1\0"), {row.method});
        ExpectRefusal(row.message, kErrorRefused, SocketPeer::Proxy);
    }
    proxy.user = "fred";
    peer.Say(Raw("\5\2\0\2"), {"\5\xFF"});
    ExpectRefusal(SocketMessage::ProxyLogin, kErrorRefused, SocketPeer::Proxy);
    peer.Say(Raw("\5\2\0\2"), {"\5\2"});
    peer.Say(Raw("\4fred\0"), {"\1\1"});
    ExpectRefusal(SocketMessage::ProxyLogin, kErrorAccessDenied, SocketPeer::Proxy);
    peer.Say(Raw("\5\2\0\2"), {"\5"});
    ExpectRefusal(SocketMessage::ProxyLogin, kErrorConnectionLost, SocketPeer::Proxy);
}

TEST_F(Socks5Test, TellsWhatTheProxySaysOfTheServer) {
    struct Row {
        std::string reply;
        SocketMessage message;
        std::uint32_t code;
        SocketPeer which;
    };
    const Row rows[] = {
        {Raw("\5\1\0\1"), SocketMessage::Connect, 10061, SocketPeer::Proxy},
        {Raw("\5\2\0\1"), SocketMessage::Connect, 10013, SocketPeer::Proxy},
        {Raw("\5\3\0\1"), SocketMessage::Connect, 10051, SocketPeer::Server},
        {Raw("\5\4\0\1"), SocketMessage::UnknownRemote, 10065, SocketPeer::Server},
        {Raw("\5\5\0\1"), SocketMessage::Connect, 10061, SocketPeer::Server},
        {Raw("\5\6\0\1"), SocketMessage::Connect, 10060, SocketPeer::Server},
        {Raw("\5\7\0\1"), SocketMessage::Connect, 10061, SocketPeer::Proxy},
        {Raw("\5\0\0\2"), SocketMessage::ProxyLogin, 10061, SocketPeer::Proxy},  // no kind of address
        {Raw("\4\0\0\1"), SocketMessage::ProxyLogin, 10061, SocketPeer::Proxy},  // no SOCKS 5
    };
    for (const Row& row : rows) {
        peer.Say(Raw("\5\1\0"), {Raw("\5\0")});
        peer.Say(Raw("\0\53"), {row.reply});
        ExpectRefusal(row.message, row.code, row.which);
    }
}

TEST_F(Socks5Test, RefusesALoginThatDoesNotFitItsLengths) {
    proxy.user = std::string(255, 'u');
    proxy.password = std::string(255, 'p');
    peer.Say(Raw("\5\2\0\2"), {"\5\2"});
    peer.Say("ppp", {Raw("\1\0")});
    peer.Say(Raw("\0\53"), {Raw("\5\0\0\1\0\0\0\0\0\0")});
    EXPECT_NO_THROW(Connect(server));
    EXPECT_EQ(peer.sent.substr(4, 257), "\1\xFF" + proxy.user);

    for (const bool isUser : {true, false}) {
        proxy.user.resize(isUser ? 256 : 255, 'u');
        proxy.password = std::string(isUser ? 255 : 256, 'p');
        peer.Say(Raw("\5\2\0\2"), {"\5\2"});
        peer.sent.clear();
        ExpectRefusal(SocketMessage::InvalidParameters, 87, SocketPeer::Proxy);
        EXPECT_EQ(peer.sent, Raw("\5\2\0\2"));
    }
}

TEST(ProxySettingsTest, TakeNumbersOutOfRangeForTheirDefaults) {
    OptionValues options;
    options.SetNumber(OptionId::ProxyPort, 65535);
    EXPECT_EQ(ProxyOf(options).port, 65535);
    options.SetNumber(OptionId::ProxyPort, 65536 + 80);
    options.SetNumber(OptionId::ProxyType, 2);
    EXPECT_EQ(ProxyOf(options).port, 0);
    EXPECT_EQ(ProxyOf(options).kind, ProxyKind::Http);
}

}  // namespace
}  // namespace brennvar
