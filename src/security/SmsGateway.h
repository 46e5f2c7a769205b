#pragma once

#include "security/SmsSettings.h"

#include <QByteArray>
#include <QString>

// Sends a text message through the gateway's HTTP interface: one
// form-encoded POST to "/SimpleApi". The gateway's reply is not examined.
class SmsGateway
{
public:
    explicit SmsGateway(SmsSettings settings);

    // The address the request goes to; empty without a host.
    QString endpoint() const;
    // UserEmail, Password, Sender, Phone and Message, each value encoded.
    QByteArray requestBody(const QString &phone, const QString &message) const;

    // Whether the gateway took the request (any HTTP answer). A failure is
    // written to the program's log without the request's secrets.
    bool send(const QString &phone, const QString &message) const;

private:
    SmsSettings m_settings;
};
