#pragma once

#include <QString>

// What became of a text message handed to the gateway.
enum class SmsDelivery {
    Sent,          // the gateway took it
    NotConfigured, // the settings name no gateway
    Refused,       // the gateway answered with an error status
    Unreachable,   // no answer: no connection, a timeout, a failed TLS handshake
};

// Sends text messages: the SMS gateway, or a stand-in in tests.
class SmsSender
{
public:
    virtual ~SmsSender() = default;

    // Whether the settings name a gateway at all.
    virtual bool configured() const = 0;
    virtual SmsDelivery send(const QString &phone, const QString &message) const = 0;
};
