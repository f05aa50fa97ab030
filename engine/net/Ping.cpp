/*
 * Sends an echo request over a non-blocking ICMP socket and reads whatever has come in when
 * IsAnswered is called, without waiting.
 */
#include "engine/net/Ping.h"

#include <arpa/inet.h>
#include <array>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace saltmarrow {

Ping::Ping(const std::string& address)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return;

    // Systems that give ordinary users no echo socket may still allow a raw one.
    constexpr int flags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    channel = socket(AF_INET, SOCK_DGRAM | flags, IPPROTO_ICMP);
    isRaw = channel < 0;
    if (isRaw)
        channel = socket(AF_INET, SOCK_RAW | flags, IPPROTO_ICMP);
    if (channel < 0 || connect(channel, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        return;

    icmphdr request{};
    request.type = ICMP_ECHO;
    // The rest of the header is zero, so the checksum is the complement of its first word: 0xffff
    // - 0x0800 = 0xf7ff.
    request.checksum = htons(0xffff - (ICMP_ECHO << 8));
    send(channel, &request, sizeof request, 0);
}

Ping::~Ping()
{
    if (channel >= 0)
        close(channel);
}

bool Ping::IsAnswered()
{
    std::array<unsigned char, 128> packet{};
    while (!isAnswered && channel >= 0 && recv(channel, packet.data(), packet.size(), 0) > 0) {
        // A raw socket delivers the IP header too, with its length in 4-byte words in the low four
        // bits: 0x45 gives 5 * 4 = 20 bytes.
        const int ipHeaderSize = isRaw ? (packet[0] & 0x0f) * 4 : 0;
        isAnswered = packet[ipHeaderSize] == ICMP_ECHOREPLY;
    }
    return isAnswered;
}

} // namespace saltmarrow
