// One ICMP echo request, sent at construction and polled for its answer.
#pragma once

#include <string>

namespace saltmarrow {

class Ping {
public:
    // The address is IPv4 in dotted form. A request that cannot be sent is simply never answered.
    explicit Ping(const std::string& address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool IsAnswered();

private:
    int channel = -1;
    bool isRaw = false;
    bool isAnswered = false;
};

} // namespace saltmarrow
