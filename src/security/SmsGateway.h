#pragma once

#include "security/SmsSender.h"
#include "security/SmsSettings.h"

#include <QByteArray>
#include <QString>

// Sends a text message through the gateway's HTTP interface: one
// form-encoded POST to "/SimpleApi". A 2xx status means the gateway took the
// message; the body of its reply is not read.
class SmsGateway : public SmsSender
{
public:
    explicit SmsGateway(SmsSettings settings);

    // The address the request goes to; empty without a host.
    QString endpoint() const;
    // UserEmail, Password, Sender, Phone and Message, each value encoded.
    QByteArray requestBody(const QString &phone, const QString &message) const;

    bool configured() const override;
    // A failure is written to the program's log without the request's secrets.
    SmsDelivery send(const QString &phone, const QString &message) const override;

private:
    SmsSettings m_settings;
};
